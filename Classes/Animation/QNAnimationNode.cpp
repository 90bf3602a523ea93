/*
 * Builds a horse's reactions out of single actions. The hits pair the skeletal action with fades
 * of the whole node. The goal and the fright make the node its own delegate, so that onFinished,
 * called from the base class's update, can choose what plays next from the name that ended.
 */
#include "Animation/QNAnimationNode.h"

#include "Network/Race/BoardPieces.h"

namespace tovin {
namespace {

constexpr float kReappearSeconds = 0.2F;
constexpr int kGoalCheers = 2;

}  // namespace

QNAnimationNode::QNAnimationNode(Ref<SkeletonData> data) : QNAnimationBase(std::move(data)) {}

// Defined after the include because the header only declares Horse, which the Ref member has to
// release.
QNAnimationNode::~QNAnimationNode() = default;

Ref<QNAnimationNode> QNAnimationNode::createWithFile(const std::string& json, const std::string& atlas, float scale) {
    return createWithData(SkeletonData::load(json, atlas, scale));
}

Ref<QNAnimationNode> QNAnimationNode::createWithData(Ref<SkeletonData> data) {
    return makeRef<QNAnimationNode>(std::move(data));
}

void QNAnimationNode::setHit(bool loop) {
    setAction("hit", loop);
    // For a hit of 1 s: wait 0.5 s, fade out until 1 s, back in view at 1.2 s.
    const float half = getDuration() / 2;
    runAction(act::sequence(act::delay(half), act::fadeOut(half), act::fadeIn(kReappearSeconds)));
}

void QNAnimationNode::setHitWithChecking(bool loop) {
    // Read before setAction, which makes the current name "hit" in either case.
    const bool alreadyHit = isHitAnimation();
    setAction("hit", loop, true);
    // The replay calls this on every frame of a kick; blinks piled on one another would only flicker.
    if (alreadyHit) return;
    // For a hit of 2 s the steps take 0.5 s each: the horse is gone at 1 s, back at 1.5 s, gone
    // again at 2 s and back at 2.2 s.
    const float quarter = getDuration() / 4;
    runAction(act::sequence(act::delay(quarter), act::fadeOut(quarter), act::fadeIn(quarter), act::fadeOut(quarter),
                            act::fadeIn(kReappearSeconds)));
}

void QNAnimationNode::setGoal() {
    if (getActionName() == "cheers") return;
    cheerCount_ = 0;
    setCheers(false);
    setDelegate(this);
}

void QNAnimationNode::setHitAndAttack() {
    // A second fright must not make the fright itself the thing to go back to.
    if (!isScaredAnimation()) resumedAction_ = getActionName();
    resumeAfterScared_ = true;
    setScaredWithChecking(false);
    setVisible(true);
    setDelegate(this);
}

void QNAnimationNode::onFinished(const std::string& name) {
    if (name == "cheers") {
        // The first end gives 1, below 2, and starts the second cheer; the second end gives 2 and
        // leads to idle.
        if (++cheerCount_ < kGoalCheers) {
            setCheers(false);
        } else {
            setDelegate(nullptr);
            setIdle(true);
        }
    } else if (name == "scared" && resumeAfterScared_) {
        setAction(resumedAction_, true, true);
        resumeAfterScared_ = false;
    }
}

void QNAnimationNode::setScaleXByMovementVector(Point target) {
    // Only the sign changes: 0.8 becomes -0.8 for a target to the right. A target straight above
    // or below counts as left.
    setScaleX(std::copysign(getScaleX(), target.x > getPosition().x ? -1.0F : 1.0F));
}

void QNAnimationNode::setHorse(Ref<Horse> horse) {
    horse_ = std::move(horse);
}

Horse* QNAnimationNode::getHorse() const {
    return horse_.get();
}

void QNAnimationNode::playAfter(int delay, const std::string& name, bool loop) {
    setActionDelay(static_cast<float>(delay), name, loop);
    // Undoes the hiding that setActionDelay does for its wait.
    setVisible(true);
}

}  // namespace tovin
