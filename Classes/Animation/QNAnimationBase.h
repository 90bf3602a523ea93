// A skeletal animation that plays named actions and reports, once, when one that does not loop has ended.
#pragma once

#include "Animation/IArrange.h"
#include "Engine/Graphics/Skeleton.h"
#include "Screen/Ui.h"

namespace tovin {

class AnimFinishDelegateProtocol {
public:
    virtual ~AnimFinishDelegateProtocol() = default;
    virtual void onFinished(const std::string& name) = 0;
};

// Files that cannot be loaded give a node that shows nothing and whose actions end at once.
class QNAnimationBase : public Arranged<Skeleton> {
public:
    explicit QNAnimationBase(Ref<SkeletonData> data) : Arranged(std::move(data)) {}

    static Ref<QNAnimationBase> createWithFile(const std::string& json, const std::string& atlas, float scale = 1);
    static Ref<QNAnimationBase> createWithData(Ref<SkeletonData> data);

    // With onlyIfDifferent the current action is not restarted, but its end is reported anew.
    void setAction(const std::string& name, bool loop, bool onlyIfDifferent = false);
    // The node is hidden until the action starts.
    void setActionDelay(float delay, const std::string& name, bool loop);
    void setSoundDelay(float delay, const std::string& soundFile);
    const std::string& getActionName() const { return action_; }

    void setDelegate(WeakRef<AnimFinishDelegateProtocol> delegate) { delegate_ = std::move(delegate); }
    // There is one track, number 0.
    bool isFinished(int track = 0) const { return track == 0 && isComplete(); }
    float getDurationAnimation(int track = 0) const { return track == 0 ? getDuration() : 0; }

    void update(float dt) override;

private:
    std::string action_;
    std::string pendingSound_;
    WeakRef<AnimFinishDelegateProtocol> delegate_;
    bool loop_ = false;
    bool finishReported_ = true;
};

namespace ui {

// From the file cache, which loads each pair of files once.
Builder<QNAnimationBase> animation(const std::string& json, const std::string& atlas);
// The arrow that points a new player to the next thing to touch; it loops.
Builder<QNAnimationBase> hintArrow();

}  // namespace ui
}  // namespace tovin
