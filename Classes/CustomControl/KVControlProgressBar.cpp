/*
 * Draws a fraction by cutting the progress picture to a part of its width. setValue keeps the
 * fraction in range and needsLayout turns it into a texture width. The countdown is built on top:
 * setTimer schedules a tick that feeds the remaining share of the time to setValue, until
 * stopTimer ends it.
 */
#include "CustomControl/KVControlProgressBar.h"

#include <algorithm>

#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr const char* kCountdown = "countdown";

}  // namespace

Ref<KVControlProgressBar> KVControlProgressBar::create(const std::string& backgroundFile,
                                                       const std::string& progressFile) {
    return create(ui::picture(backgroundFile).node(), ui::picture(progressFile).node());
}

Ref<KVControlProgressBar> KVControlProgressBar::create(Ref<Sprite> background, Ref<Sprite> progress) {
    auto bar = makeRef<KVControlProgressBar>();
    bar->initWithSprites(std::move(background), std::move(progress));
    return bar;
}

void KVControlProgressBar::initWithSprites(Ref<Sprite> background, Ref<Sprite> progress) {
    // Measured now, because background is moved from further down.
    const Size size = background->getBoundingBox().size();
    setPlacedByCorner(false);
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(size);
    // Must be read before setValue(0) below narrows the progress picture.
    fullWidth_ = progress->getContentSize().width;
    background_ = add(ui::place(std::move(background)).at(size.center()));
    // Anchored at its left edge, so it shrinks towards the left, yet centred when full: 180 wide
    // on a background of 200 starts at 10.
    progress_ = add(ui::place(std::move(progress)).anchor(0, 0.5).at((size.width - fullWidth_) / 2, size.height / 2));
    setValue(0);
}

void KVControlProgressBar::setValue(float fraction) {
    // NaN needs its own test, since clamp would let it through.
    percent_ = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0F, 1.0F);
    needsLayout();
}

void KVControlProgressBar::setTimer(float seconds) {
    timerTotal_ = timerRemaining_ = seconds;
    setValue(1);
    setVisible(true);
    schedule(kCountdown, 0.1F, [this](float dt) { onProcessSchedue(dt); });
}

void KVControlProgressBar::stopTimer() {
    setValue(0);
    unschedule(kCountdown);
    setVisible(false);
}

void KVControlProgressBar::onProcessSchedue(float dt) {
    timerRemaining_ -= dt;
    // After 2.5 of 10 seconds this gives 0.75. A timer of 0 seconds shows 0 and ends on its first
    // tick.
    setValue(timerTotal_ == 0 ? 0 : timerRemaining_ / timerTotal_);
    if (timerRemaining_ <= 0) stopTimer();
}

void KVControlProgressBar::needsLayout() {
    if (!progress_) return;
    Rect shown = progress_->getTextureRect();
    shown.width = percent_ * fullWidth_;
    progress_->setTextureRect(shown);
}

}  // namespace tovin
