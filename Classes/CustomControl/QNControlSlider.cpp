/*
 * Turns a drag along a track into a number between a minimum and a maximum. Touches pass through
 * valueAt, which maps a position to a value within the allowed limits, and then through setValue,
 * which stores it, moves the thumb and sends ValueChanged. needsLayout does the reverse mapping,
 * from the value to the thumb's position and the width of the progress picture.
 */
#include "CustomControl/QNControlSlider.h"

#include <algorithm>

#include "Screen/Ui.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr Color kHeldTint{166, 166, 166};

bool isGiven(const Ref<Sprite>& sprite, const char* complaint) {
    if (!sprite) QNLog::assertFailed(complaint);
    return static_cast<bool>(sprite);
}

}  // namespace

Ref<QNControlSlider> QNControlSlider::create(const std::string& backgroundFile, const std::string& progressFile,
                                             const std::string& thumbFile) {
    return create(ui::picture(backgroundFile).node(), ui::picture(progressFile).node(), ui::picture(thumbFile).node());
}

Ref<QNControlSlider> QNControlSlider::create(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb) {
    auto slider = makeRef<QNControlSlider>();
    return slider->initWithSprites(std::move(background), std::move(progress), std::move(thumb)) ? slider : nullptr;
}

bool QNControlSlider::initWithSprites(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb) {
    if (!isGiven(background, "Background sprite must be not nil") ||
        !isGiven(progress, "Progress sprite must be not nil") || !isGiven(thumb, "Thumb sprite must be not nil")) {
        return false;
    }
    // Large enough for both pictures, as the thumb may be higher than the track.
    const Size size = background->getBoundingBox().united(thumb->getBoundingBox()).size();
    setPlacedByCorner(false);
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(size);
    setTouchEnabled(true);
    background_ = add(ui::place(std::move(background)).at(size.center()));
    progress_ = add(ui::place(std::move(progress)).anchor(0, 0.5).at(0, size.height / 2));
    thumb_ = add(ui::place(std::move(thumb)).at(0, size.height / 2));
    setValue(0);
    return true;
}

void QNControlSlider::setValue(float value) {
    // Only the full range applies here; the allowed limits bind dragging alone. NaN ends up as the
    // minimum.
    value_ = std::max(minimum_, std::min(value, maximum_));
    needsLayout();
    sendEvent(ControlEvent::ValueChanged);
}

void QNControlSlider::setMinimumValue(float minimum) {
    minimum_ = minimumAllowed_ = minimum;
    // Keeps the range from becoming empty: with 0 to 1, a minimum of 5 moves the maximum to 6. The
    // setValue call then brings the value into the new range and sends ValueChanged.
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1;
    setValue(value_);
}

void QNControlSlider::setMaximumValue(float maximum) {
    maximum_ = maximumAllowed_ = maximum;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1;
    setValue(value_);
}

void QNControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (thumb_) thumb_->setOpacity(enabled ? 255 : 128);
}

// A value of 25 in a range of 0 to 100 on a track of 200 puts the thumb at 50 and shows 50 of the
// progress picture.
void QNControlSlider::needsLayout() {
    if (!thumb_) return;
    const float range = maximum_ - minimum_;
    const float x = range > 0 ? std::clamp((value_ - minimum_) / range, 0.0F, 1.0F) * trackWidth() : 0;
    thumb_->setPosition({x, thumb_->getPosition().y});
    Rect shown = progress_->getTextureRect();
    shown.width = x;
    progress_->setTextureRect(shown);
}

// Wider than the slider by half a thumb on each side, because the thumb is centred on its position
// and sticks out at both ends of the track.
bool QNControlSlider::isTouchInside(const Touch& touch) const {
    const float thumbWidth = thumb_->getContentSize().width;
    const Size size = getContentSize();
    return Rect{-thumbWidth / 2, 0, size.width + thumbWidth, size.height}.contains(
        convertToNodeSpace(touch.getLocation()));
}

bool QNControlSlider::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled()) return false;
    setSelected(true);
    thumb_->setTint(kHeldTint);
    // Treated as a move, so the value jumps to the point touched without waiting for a drag.
    onTouchMoved(touch);
    return true;
}

void QNControlSlider::onTouchMoved(Touch& touch) {
    setValue(valueAt(convertToNodeSpace(touch.getLocation()).x));
}

void QNControlSlider::onTouchEnded(Touch& /*touch*/) {
    // Takes the value from where the thumb stands, not from the touch, so a cancelled touch keeps
    // the last dragged value.
    if (isSelected()) setValue(valueAt(thumb_->getPosition().x));
    thumb_->setTint(kWhite);
    setSelected(false);
    sendEvent(ControlEvent::TouchUpInside);
}

// The position 50 on a track of 200 is a quarter, so 25 in a range of 0 to 100; an allowed minimum
// of 30 would raise it to 30. A track without width counts as its start.
float QNControlSlider::valueAt(float x) const {
    const float fraction = trackWidth() > 0 ? std::clamp(x / trackWidth(), 0.0F, 1.0F) : 0;
    return std::max(minimumAllowed_, std::min(minimum_ + fraction * (maximum_ - minimum_), maximumAllowed_));
}

}  // namespace tovin
