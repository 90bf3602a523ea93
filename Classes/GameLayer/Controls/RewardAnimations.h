// The bursts that show a gain of experience or of KEN.
#pragma once

#include "Animation/QNAnimationBase.h"

namespace tovin {

// Holds what the bursts share; a burst adds little more than the name of its action. Each passes
// itself as Self, so that the factories return its own type without a cast.
template <class Self>
class RewardAnimation : public QNAnimationBase {
public:
    using QNAnimationBase::QNAnimationBase;

    // Self has to be constructible from skeleton data alone, which the inherited constructors
    // allow.
    static Ref<Self> createWithSkeletonData(Ref<SkeletonData> data) { return makeRef<Self>(std::move(data)); }
    static Ref<Self> createWithFile(const std::string& json, const std::string& atlas, float scale = 1) {
        return createWithSkeletonData(SkeletonData::load(json, atlas, scale));
    }

    void show(const std::string& action, bool loop, bool keep) {
        // A burst may be hidden between two showings, so it is made visible each time.
        setVisible(true);
        setAction(action, loop, keep);
    }
};

class QNExpAnimation : public RewardAnimation<QNExpAnimation> {
public:
    using RewardAnimation::RewardAnimation;

    void setExp(bool loop, bool keep) { show("animation", loop, keep); }
};

class QNKenAnimation : public RewardAnimation<QNKenAnimation> {
public:
    using RewardAnimation::RewardAnimation;

    void setKen(bool loop, bool keep) { show("Ken", loop, keep); }
};

}  // namespace tovin
