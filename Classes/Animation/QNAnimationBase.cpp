/*
 * Plays named actions on a skeleton and tells a delegate when one has ended. setAction records the
 * name and the loop flag, and update then watches for completion, with finishReported_ holding it
 * to one report per setAction call. A delayed action goes through setAction too once its wait is
 * over, so its report is armed in the same way.
 */
#include "Animation/QNAnimationBase.h"

#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

Ref<QNAnimationBase> QNAnimationBase::createWithFile(const std::string& json, const std::string& atlas, float scale) {
    return createWithData(SkeletonData::load(json, atlas, scale));
}

Ref<QNAnimationBase> QNAnimationBase::createWithData(Ref<SkeletonData> data) {
    return makeRef<QNAnimationBase>(std::move(data));
}

void QNAnimationBase::setAction(const std::string& name, bool loop, bool onlyIfDifferent) {
    // Cleared before the early return, so that asking for the action already playing still arms a
    // new report.
    finishReported_ = false;
    if (onlyIfDifferent && action_ == name) return;
    action_ = name;
    loop_ = loop;
    setAnimation(action_, loop);
}

void QNAnimationBase::setActionDelay(float delay, const std::string& name, bool loop) {
    if (delay <= 0) {
        setAction(name, loop);
        return;
    }
    action_ = name;
    loop_ = loop;
    setVisible(false);
    runAction(act::after(delay, [this] {
        setVisible(true);
        setAction(action_, loop_);
    }));
}

void QNAnimationBase::setSoundDelay(float delay, const std::string& soundFile) {
    // Kept in a member because the delayed callback can run after the caller's string is gone.
    pendingSound_ = soundFile;
    const auto play = [this] { QNSetting::getInstance()->playEffect(pendingSound_, false); };
    if (delay <= 0) {
        play();
    } else {
        runAction(act::after(delay, play));
    }
}

void QNAnimationBase::update(float dt) {
    Skeleton::update(dt);
    if (finishReported_ || loop_ || !delegate_ || !isComplete()) return;
    // Set before the call: an action started by the delegate clears the flag again, and setting it
    // afterwards would swallow that action's report.
    finishReported_ = true;
    // The delegate may start another action, which would change the name under it.
    delegate_->onFinished(std::string(action_));
}

namespace ui {

Builder<QNAnimationBase> animation(const std::string& json, const std::string& atlas) {
    return make<QNAnimationBase>(QNFileCacheManager::getInstance()->getAnimData(json, atlas));
}

Builder<QNAnimationBase> hintArrow() {
    return animation("GameAnimation/arrow.json", "GameAnimation/arrow.atlas").looping("anim");
}

}  // namespace ui
}  // namespace tovin
