/*
 * Turns touches into control events and a highlight, and draws the background and title colour
 * that suit the state. The touch methods set highlighted_, from which, together with the enabled
 * flag, getState() derives the state; nothing else stores it. Backgrounds are not children: draw()
 * visits the one that applies, and needsLayout() keeps them all at the button's size.
 */
#include "Engine/Controls/Button.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr float kHeldZoom = 1.07f;
constexpr float kDefaultTitleSize = 24;

// Falls back to the normal value, and returns null when that is missing too, so callers must
// check.
template <class T>
const T* forState(const std::map<ButtonState, T>& values, ButtonState state) {
    auto found = values.find(state);
    if (found == values.end()) found = values.find(ButtonState::Normal);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

Button::Button(const std::string& picture) {
    // Undoes the corner placement that the Control constructor has set.
    setPlacedByCorner(false);
    setAnchorPoint({0.5f, 0.5f});
    setBackground(ButtonState::Normal, picture);
}

void Button::setBackground(ButtonState state, const std::string& picture) {
    const Ref<NinePatch> background = picture.empty() ? nullptr : NinePatch::create(picture);
    if (!background) {
        backgrounds_.erase(state);
        return;
    }
    background->setAnchorPoint({});
    backgrounds_[state] = background;
    // Only a button still without a size takes the picture's. If the first picture is 80 by 40, a
    // later one of 100 by 100 is fitted to 80 by 40.
    if (getContentSize() == Size{}) Control::setContentSize(background->getPictureSize());
    Button::needsLayout();
}

void Button::setTitleColor(ButtonState state, Color color) {
    // Keeps the title's present colour as the normal one, unless there is one already. Otherwise a
    // button given only a highlighted colour would have nothing to return to on release.
    if (title_) titleColors_.try_emplace(ButtonState::Normal, title_->getTextColor());
    titleColors_[state] = color;
    colorTitle();
}

void Button::setTitleLabel(Ref<Label> label) {
    if (title_) title_->removeFromParent();
    title_ = addChild(std::move(label), 0);
    if (!title_) return;

    // The title lies beneath the children that were there before it.
    auto& children = childrenToArrange();
    // The title itself has z 0, so the search stops at the title at the latest. With A at -1, B at
    // 0 and then the title, the rotation gives A, title, B, and the others keep their order.
    const auto first = std::ranges::find_if(children, [](const auto& child) { return child->getZOrder() >= 0; });
    const auto title = std::find(first, children.end(), title_);
    std::rotate(first, title, title + 1);

    // Colours may be set before there is a title; its own colour then serves as the normal one if
    // none was given.
    if (!titleColors_.empty()) titleColors_.try_emplace(ButtonState::Normal, title_->getTextColor());
    colorTitle();
    needsLayout();
}

void Button::setTitle(const std::string& text) {
    if (title_) {
        title_->setString(text);
    } else {
        setTitleLabel(makeRef<Label>(text, "sans-serif", kDefaultTitleSize));
    }
}

void Button::setTitleAnchor(Point anchor) {
    titleAnchor_ = anchor;
    needsLayout();
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // Disabling ends a highlight, while enabling never starts one. The call also recolours the
    // title when the highlight stays as it was.
    setHighlighted(highlighted_ && enabled);
}

void Button::setContentSize(Size size) {
    Control::setContentSize(size);
    needsLayout();
}

std::string Button::shownPicture() const {
    const auto* background = forState(backgrounds_, ButtonState::Normal);
    return background ? (*background)->shownPicture() : "";
}

void Button::needsLayout() {
    const Size size = Control::getContentSize();
    // Backgrounds of the other states are resized too, so a change of state needs no new layout.
    for (const auto& [state, background] : backgrounds_) background->setContentSize(size);
    if (!title_) return;
    title_->setAnchorPoint(titleAnchor_);
    title_->setPosition(size.center());
}

void Button::onExit() {
    Control::onExit();
    // A button taken away while held would otherwise still be highlighted when it came back.
    setHighlighted(false);
}

bool Button::onTouchBegan(Touch& touch) {
    if (!isEnabled() || !isTouchInside(touch)) return false;
    setHighlighted(true);
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void Button::onTouchMoved(Touch& touch) {
    // The highlight is set before the drag is offered to a list. If the list takes it,
    // onTouchCancelled clears the highlight, and the reverse order could set it again.
    setHighlighted(isEnabled() && isTouchInside(touch));
    Control::onTouchMoved(touch);
}

void Button::onTouchEnded(Touch& touch) {
    setHighlighted(false);
    // The button may have been disabled or hidden during the touch, which then counts as
    // cancelled. Sending the event comes last, since a handler may let go of the button.
    if (!isEnabled() || !isShown()) {
        sendEvent(ControlEvent::TouchCancel);
    } else {
        sendEvent(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    }
}

void Button::onTouchCancelled(Touch& /*touch*/) {
    setHighlighted(false);
    sendEvent(ControlEvent::TouchCancel);
}

void Button::visit(DrawList& list, const DrawState& parentState) {
    DrawState state = parentState;
    if (highlighted_ && zoomOnTouch_) {
        // The shift keeps the centre in place while the button swells: a centre at x 100 shifts by
        // -7, and 100 * 1.07 - 7 is 100 again.
        const Point shift = getBoundingBox().center() * (1 - kHeldZoom);
        state.toWorld = state.toWorld * Affine{kHeldZoom, 0, 0, kHeldZoom, shift.x, shift.y};
    }
    Control::visit(list, state);
}

void Button::draw(DrawList& list, const DrawState& state) {
    if (const auto* background = forState(backgrounds_, getState())) (*background)->visit(list, state);
}

ButtonState Button::getState() const {
    if (!isEnabled()) return ButtonState::Disabled;
    return highlighted_ ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::setHighlighted(bool highlighted) {
    changeTo(highlighted_, highlighted);
    colorTitle();
}

// Without a colour for the state or a normal one, the title keeps the colour it has.
void Button::colorTitle() {
    const Color* color = forState(titleColors_, getState());
    if (title_ && color) title_->setTextColor(*color);
}

}  // namespace tovin
