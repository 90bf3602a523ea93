// A figure of bones and pictures that plays one named animation at a time.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

// The bones, slots, pictures and animations read from a skeleton file and its atlas. Nodes share it.
class SkeletonData : public RefCounted {
public:
    // Null, and one log line, when a file is missing or malformed.
    static Ref<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    bool hasAnimation(const std::string& name) const;
    const std::string& getFile() const;
};

// The root bone stands at the node's position; the node itself has no size. It advances in update(), which it
// schedules itself, also while hidden.
class Skeleton : public Node {
public:
    // With null data it draws nothing, and every animation is unknown.
    explicit Skeleton(Ref<SkeletonData> data);

    SkeletonData* getData() const;

    // Starts from the setup pose. An unknown name leaves the pose as it is and counts as complete at once.
    void setAnimation(const std::string& name, bool loop);
    // Whether the animation has run to its end at least once. One that does not loop holds its last pose.
    bool isComplete() const;
    // Of the current animation, in seconds at time scale 1.
    float getDuration() const;
    float getTimeScale() const;
    void setTimeScale(float scale);

    void update(float dt) override;
    // The skeleton file.
    std::string shownPicture() const override;
};

}  // namespace tovin
