// A figure of bones and pictures that plays one named animation at a time.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Formats/Rig.h"
#include "Engine/Scene/Node.h"

namespace tovin {

// The bones, slots, pictures and animations read from a skeleton file and its atlas. Nodes share it.
class SkeletonData : public RefCounted {
public:
    // Null, and one log line, when a file is missing or malformed.
    static Ref<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    bool hasAnimation(const std::string& name) const { return rig_.animations.contains(name); }
    const std::string& getFile() const { return file_; }
    const Rig& getRig() const { return rig_; }

    void draw(const Pose& pose, DrawList& list, const DrawState& state) const;

private:
    // An attachment's picture, in the space of its bone.
    struct Piece {
        Ref<Texture> texture;
        Quad quad;
    };

    bool cutPieces(const std::string& atlasFile);

    std::string file_;
    float scale_ = 1;
    Rig rig_;
    // One for each of the rig's attachments.
    std::vector<Piece> pieces_;
};

// The root bone stands at the node's position; the node itself has no size. It advances in update(), which it
// schedules itself, also while hidden.
class Skeleton : public Node {
public:
    // With null data it draws nothing, and every animation is unknown.
    explicit Skeleton(Ref<SkeletonData> data);

    // Starts from the setup pose. An unknown name leaves the pose as it is and counts as complete at once.
    void setAnimation(const std::string& name, bool loop);
    // Whether the animation has run to its end at least once. One that does not loop holds its last pose.
    bool isComplete() const { return complete_; }
    // Of the current animation, in seconds at time scale 1.
    float getDuration() const { return playing_ ? animation_->duration : 0; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    void update(float dt) override;
    // The skeleton file.
    std::string shownPicture() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<SkeletonData> data_;
    // With time_, it gives the pose, which is worked out only for drawing.
    const Rig::Animation* animation_ = nullptr;
    float time_ = 0;
    float timeScale_ = 1;
    bool playing_ = false;
    bool loop_ = false;
    // Time that ambient motion has yet to catch up on.
    float held_ = 0;
    bool complete_ = true;
    Pose pose_;
};

}  // namespace tovin
