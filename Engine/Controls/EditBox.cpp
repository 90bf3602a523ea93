#include "Engine/Controls/EditBox.h"

#include <algorithm>

#include "Engine/Graphics/NinePatch.h"

namespace tovin {
namespace {

constexpr float kPadding = 10;
constexpr float kBarHeight = 64;
constexpr float kBarBorder = 7;
constexpr Color kBarColor{60, 42, 28, 225};
constexpr Color kBarFieldColor{255, 250, 238};

// Lies above the scene while a box is edited, and ends the editing at a touch outside the box or its bar.
class KeyboardShield : public Node {
public:
    explicit KeyboardShield(EditBox& box) : box_(&box) { setTouchMode(TouchMode::Single); }

    bool onTouchBegan(Touch& touch) override {
        const Ref<EditBox> box = box_.get();
        const bool hasBar = !getChildren().empty();
        if (hasBar && getChildren().front()->containsWorldPoint(touch.getLocation())) return true;
        if (box && (hasBar || !box->isTouchInside(touch))) box->closeKeyboard();
        return false;
    }

private:
    WeakRef<EditBox> box_;
};

Size insidePadding(Size size) {
    return {std::max(0.0f, size.width - 2 * kPadding), size.height};
}

std::string bulletsFor(std::string_view text) {
    std::string bullets;
    for (std::size_t left = TextLine::countCharacters(text); left > 0; --left) bullets += "•";
    return bullets;
}

}  // namespace

EditBox::EditBox(Size size, const std::string& picture) {
    setPlacedByCorner(false);
    setAnchorPoint({0.5f, 0.5f});
    if (!picture.empty()) background_ = addChild(NinePatch::create(picture));
    view_ = addChild(makeRef<TextLineView>(insidePadding(size)));
    view_->setPosition({kPadding, 0});
    EditBox::setContentSize(size);
}

EditBox::~EditBox() {
    if (isEditing()) giveUpKeyboard();
}

void EditBox::setText(const std::string& text) {
    line_.setText(text);
    composition_.clear();
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setFont(const std::string& font, float size) {
    view_->setFont(font, size);
}

void EditBox::setFontColor(Color color) {
    view_->setColor(color);
}

void EditBox::setMaxLength(int length) {
    line_.setLimit(static_cast<std::size_t>(std::max(0, length)));
}

void EditBox::setInputFlag(InputFlag flag) {
    masked_ = flag == InputFlag::Password;
    refresh();
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    Stage::getInstance()->setTextInput(this);
    shield_ = Stage::getInstance()->getOverlay().addChild(makeRef<KeyboardShield>(*this));
    if (!isInSight()) addBar();
    line_.moveToEnd();
    refresh();
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    const Ref<EditBox> self = this;
    giveUpKeyboard();
    refresh();
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::setContentSize(Size size) {
    Control::setContentSize(size);
    if (background_) {
        background_->setContentSize(size);
        background_->setPosition(size.center());
    }
    view_->setContentSize(insidePadding(size));
    refresh();
}

// The delegate is leaving too, and is not told.
void EditBox::onExit() {
    Control::onExit();
    if (!isEditing()) return;
    giveUpKeyboard();
    refresh();
}

bool EditBox::onTouchBegan(Touch& touch) {
    return isEnabled() && isTouchInside(touch);
}

void EditBox::onTouchEnded(Touch& touch) {
    if (isEnabled() && isTouchInside(touch)) openKeyboard();
}

void EditBox::onText(const std::string& utf8) {
    const std::string before = getText();
    composition_.clear();
    line_.insert(utf8);
    edited(before);
}

void EditBox::onComposition(const std::string& utf8) {
    composition_ = utf8;
    refresh();
}

void EditBox::onKey(Key key) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    const std::string before = getText();
    switch (key) {
        case Key::Backspace: line_.eraseBackward(); break;
        case Key::Delete: line_.eraseForward(); break;
        case Key::Left: line_.moveLeft(); break;
        case Key::Right: line_.moveRight(); break;
        case Key::Home: line_.moveToStart(); break;
        case Key::End: line_.moveToEnd(); break;
        case Key::Paste: line_.insert(Stage::getInstance()->getClipboardText()); break;
        case Key::Return: return finishWithReturn();
    }
    edited(before);
}

bool EditBox::isInSight() const {
    const Rect screen = Rect::of({}, Stage::getInstance()->getDesignSize());
    const Rect box = getWorldBox();
    return isRunning() && isShown() && getOpacity() > 0 && box.width > 2 * kPadding && screen.contains(box.center());
}

void EditBox::addBar() {
    const Size barSize{Stage::getInstance()->getDesignSize().width, kBarHeight};
    const Size fieldSize{barSize.width - 2 * kBarBorder, barSize.height - 2 * kBarBorder};
    const auto bar = shield_->addChild(makeRef<ColorLayer>(kBarColor));
    bar->setContentSize(barSize);
    const auto field = bar->addChild(makeRef<ColorLayer>(kBarFieldColor));
    field->setContentSize(fieldSize);
    field->setPosition({kBarBorder, kBarBorder});
    barView_ = field->addChild(makeRef<TextLineView>(insidePadding(fieldSize)));
    barView_->setPosition({kPadding, 0});
}

void EditBox::giveUpKeyboard() {
    std::exchange(shield_, nullptr)->removeFromParent();
    barView_ = nullptr;
    composition_.clear();
    Stage* stage = Stage::getInstance();
    if (stage->getTextInput() == this) stage->setTextInput(nullptr);
}

void EditBox::finishWithReturn() {
    const Ref<EditBox> self = this;
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(*this);
}

void EditBox::edited(const std::string& before) {
    refresh();
    const Ref<EditBox> self = this;
    // A copy, since the delegate may answer with setText.
    const std::string text = getText();
    if (text != before && delegate_) delegate_->editBoxTextChanged(*this, text);
}

void EditBox::refresh() {
    const auto shown = [this](std::string_view text) { return masked_ ? bulletsFor(text) : std::string(text); };
    const TextLineView::Content content{shown(line_.beforeCaret()), shown(composition_), shown(line_.afterCaret()),
                                        placeholder_, isEditing()};
    view_->show(content);
    if (barView_) barView_->show(content);
}

}  // namespace tovin
