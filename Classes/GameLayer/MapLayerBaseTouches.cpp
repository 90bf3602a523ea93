// One finger taps, drags or flings the board; two fingers pinch it.
#include "GameLayer/MapLayerBase.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// A finger that stays this near to where it came down is a tap.
constexpr float kTapRadius = 50;
constexpr float kFlingForce = 5000;
constexpr float kFlingSpeed = 10;
constexpr float kFlingFriction = 0.9F;
constexpr float kShortestPause = 0.0001F;

}  // namespace

void MapLayerBase::onTouchesBegan(const Touches& touches) {
    QNLog::writeLog("Touch gameLayer\n");
    touchManager_.addTouches(touches);
    if (touchManager_.isOneTouch()) {
        touchStart_ = touchManager_.getFirstTouch()->getLocation();
    } else if (touchManager_.isTwoTouch()) {
        const Point first = touchManager_.getFirstTouch()->getLocation();
        const Point second = touchManager_.getSecondTouch()->getLocation();
        // The state at the start of the pinch. Each later scale is worked out from it and not from
        // the previous one, so rounding does not add up.
        pinch_ = {.centre = QNCamera2D::centerTwoTouch(first, second),
                  .distance = first.distanceTo(second),
                  .scale = {camera_.getCameraScaleX(), camera_.getCameraScaleY()}};
    }
    QNLog::writeLog("touch count %d\n", touchManager_.getTouchesCount());
}

void MapLayerBase::onTouchesMoved(const Touches& /*touches*/) {
    const Touch* first = touchManager_.getFirstTouch();
    if (touchManager_.isOneTouch()) {
        lastMoveTime_ = runningTime_;
        flingVelocity_ = first->getDelta();
        // The camera goes against the finger, so the board seems to follow it.
        camera_.move(-flingVelocity_);
        // Stays set even if the finger returns to its starting point, so a drag cannot end as a
        // tap.
        if (first->getLocation().distanceTo(touchStart_) > kTapRadius) dragging_ = true;
    } else if (touchManager_.isTwoTouch() && pinch_.distance > 0) {
        const float distance = first->getLocation().distanceTo(touchManager_.getSecondTouch()->getLocation());
        // Fingers that spread from 200 to 300 turn a starting scale of 0.5 into 0.75.
        const Point scale = pinch_.scale * (distance / pinch_.distance);
        camera_.scaleIt(scale.x, scale.y, pinch_.centre);
        QNLog::writeLog("zoom %f %f %f\n", scale.x, scale.y, distance);
    }
}

void MapLayerBase::onTouchesEnded(const Touches& touches) {
    const bool dragged = std::exchange(dragging_, false);
    if (touchManager_.isOneTouch()) {
        if (dragged) {
            startFling();
        } else {
            chooseHorseAt(worldNode_->convertToNodeSpace(touchManager_.getFirstTouch()->getLocation()));
        }
    }
    // Has to come last: the test for one touch above still counts the finger that is being lifted.
    touchManager_.removeTouches(touches);
}

// Neither chooses a horse nor flings the board.
void MapLayerBase::onTouchesCancelled(const Touches& touches) {
    dragging_ = false;
    touchManager_.removeTouches(touches);
}

void MapLayerBase::startFling() {
    // The lower bound keeps the division below from dividing by zero when the finger lifts in the
    // same frame as its last move.
    const float pause = std::max(runningTime_ - lastMoveTime_, kShortestPause);
    const float speed = flingVelocity_.length();
    // With a speed of 20, a pause of 0.05 gives 8000 and flings, while a pause of 0.1 gives 2000
    // and does not.
    if (speed < kFlingSpeed || speed / (pause * pause) < kFlingForce) return;

    schedule("fling", 0, [this](float /*dt*/) {
        // The slowdown is per tick, whatever the frame time. From a speed of 20 it falls below 1
        // on the 29th tick, and a new touch stops it sooner.
        flingVelocity_ = flingVelocity_ * kFlingFriction;
        if (flingVelocity_.length() < 1 || touchManager_.hadTouch()) {
            unschedule("fling");
        } else {
            camera_.move(-flingVelocity_);
        }
    });
}

}  // namespace tovin
