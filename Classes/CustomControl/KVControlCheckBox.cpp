/*
 * Shows one of two pictures for a yes/no state and flips it when a touch ends inside. Each way of
 * building a box runs through create and initFromSprites, which adds the parts, reads the stored
 * state and lays the box out. Later changes of state go through setIsChecked, so touches and
 * callers share its picture swap and its ValueChanged event.
 */
#include "CustomControl/KVControlCheckBox.h"

#include "Engine/Services/UserDefault.h"

namespace tovin {

Ref<KVControlCheckBox> KVControlCheckBox::create(Ref<Sprite> on, Ref<Sprite> off, Ref<NinePatch> background,
                                                 Ref<Label> label, const std::string& key) {
    auto box = makeRef<KVControlCheckBox>();
    box->initFromSprites(std::move(on), std::move(off), std::move(background), std::move(label), key);
    return box;
}

Ref<KVControlCheckBox> KVControlCheckBox::checkBoxFromFiles(const std::string& onFile, const std::string& offFile,
                                                            const std::string& backgroundFile,
                                                            const Rect& backgroundRect, const std::string& labelText,
                                                            const std::string& fontFile, float fontSize,
                                                            const std::string& key) {
    return create(ui::picture(onFile).node(), ui::picture(offFile).node(),
                  makeRef<NinePatch>(TextureCache::getInstance()->load(backgroundFile), backgroundRect),
                  makeRef<Label>(labelText, fontFile, fontSize), key);
}

// The order matters: setIsChecked uses both pictures without a null test, so they must be added
// first, and key_ must be set before the store is read with it. setMargins comes last because it
// also lays out the parts.
void KVControlCheckBox::initFromSprites(Ref<Sprite> on, Ref<Sprite> off, Ref<NinePatch> background, Ref<Label> label,
                                        const std::string& key) {
    background_ = addChild(std::move(background), 0);
    on_ = add(ui::place(std::move(on)).scale(1).z(1));
    off_ = add(ui::place(std::move(off)).scale(1).z(1));
    label_ = addChild(std::move(label), 2);
    key_ = key;
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    setIsChecked(UserDefault::getBool(key_, true));
    setMargins(0, 0);
}

// ValueChanged goes out on every call, even when the state stays the same, and once while the box
// is being built.
void KVControlCheckBox::setIsChecked(bool checked) {
    checked_ = checked;
    on_->setVisible(checked);
    off_->setVisible(!checked);
    sendEvent(ControlEvent::ValueChanged);
}

void KVControlCheckBox::saveValue() const {
    UserDefault::setBool(key_, checked_);
}

void KVControlCheckBox::setLabelAnchorPoint(Point anchor) {
    if (label_) label_->setAnchorPoint(anchor);
}

void KVControlCheckBox::setMargins(int horizontal, int vertical) {
    horizontalOrigin_ = horizontal;
    verticalMargin_ = vertical;
    needsLayout();
}

// The on picture alone sets the size, and the background is stretched to it. With an on picture of
// 40 by 30, each part that exists is placed at (20, 15).
void KVControlCheckBox::needsLayout() {
    if (!on_) return;
    const Size size{on_->getContentSize().width, std::max(on_->getContentSize().height, 0.0F)};
    setContentSize(size);
    if (background_) background_->setContentSize(size);
    for (Node* part : std::initializer_list<Node*>{background_.get(), on_.get(), off_.get(), label_.get()}) {
        if (part) part->setPosition(size.center());
    }
}

bool KVControlCheckBox::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled()) return false;
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void KVControlCheckBox::onTouchEnded(Touch& touch) {
    if (!isTouchInside(touch)) {
        sendEvent(ControlEvent::TouchUpOutside);
        return;
    }
    // Flipped before TouchUpInside is sent, so its listeners read the new state; ValueChanged has
    // already gone out by then.
    setIsChecked(!checked_);
    sendEvent(ControlEvent::TouchUpInside);
}

ui::Builder<KVControlCheckBox> ui::checkBox(const std::string& onFile, const std::string& offFile,
                                            const std::string& key) {
    return place(KVControlCheckBox::create(picture(onFile).node(), picture(offFile).node(), nullptr, nullptr, key));
}

}  // namespace tovin
