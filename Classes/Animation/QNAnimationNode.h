// A horse figure: the actions that every horse skeleton has, and two reactions made of them.
#pragma once

#include "Animation/QNAnimationBase.h"

namespace tovin {

class Horse;

// The skeletons face left. The `WithChecking` actions do not restart one that is already playing.
class QNAnimationNode : public QNAnimationBase, public AnimFinishDelegateProtocol {
public:
    explicit QNAnimationNode(Ref<SkeletonData> data);
    ~QNAnimationNode() override;

    static Ref<QNAnimationNode> createWithFile(const std::string& json, const std::string& atlas, float scale = 1);
    static Ref<QNAnimationNode> createWithData(Ref<SkeletonData> data);

    void setIdle(bool loop) { setAction("idle", loop); }
    void setMove(bool loop) { setAction("move", loop); }
    void setMoveWithChecking(bool loop) { setAction("move", loop, true); }
    void setMove1Step(bool loop) { setAction("move1st", loop); }
    void setKick(bool loop) { setAction("kick", loop); }
    void setKickWithChecking(bool loop) { setAction("kick", loop, true); }
    void setAttack(bool loop) { setAction("attack", loop); }
    void setBombed(bool loop) { setAction("bombed", loop); }
    void setBombedWithChecking(bool loop) { setAction("bombed", loop, true); }
    void setCheers(bool loop) { setAction("cheers", loop); }
    void setLose(bool loop) { setAction("Lose", loop); }
    void setSleep(bool loop) { setAction("sleep", loop); }
    void setScaredWithChecking(bool loop) { setAction("scared", loop, true); }
    // After whole seconds, during which the horse stays in view.
    void setBombed(int delay, bool loop) { playAfter(delay, "bombed", loop); }
    void setCheers(int delay, bool loop) { playAfter(delay, "cheers", loop); }
    // The first fades once; the second blinks.
    void setHit(bool loop);
    void setHitWithChecking(bool loop);

    bool isKickAnimation() const { return getActionName() == "kick"; }
    bool isHitAnimation() const { return getActionName() == "hit"; }
    bool isAttackAnimation() const { return getActionName() == "attack"; }
    bool isBombedAnimation() const { return getActionName() == "bombed"; }
    bool isMoveAnimation() const { return getActionName() == "move"; }
    bool isScaredAnimation() const { return getActionName() == "scared"; }

    // Cheers twice, then idles.
    void setGoal();
    // Takes fright, then goes back to what it was doing.
    void setHitAndAttack();
    void onFinished(const std::string& name) override;

    void flip(bool facingRight) { setScaleX(facingRight ? -1 : 1); }
    void flip() { setScaleX(-getScaleX()); }
    void setScaleXByMovementVector(Point target);

    void setHorse(Ref<Horse> horse);
    Horse* getHorse() const;

private:
    void playAfter(int delay, const std::string& name, bool loop);

    Ref<Horse> horse_;
    int cheerCount_ = 0;
    bool resumeAfterScared_ = false;
    std::string resumedAction_;
};

}  // namespace tovin
