// A skeleton as its JSON file describes it, and the pose it takes at a moment of an animation.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace tovin {

// Parts refer to one another by index, and every index is valid. A bone's parent comes before it.
struct Rig {
    static constexpr int kNone = -1;

    struct Placement {
        Point position;
        // Degrees, counter-clockwise.
        float rotation = 0;
        Point scale{1, 1};

        Affine toAffine() const;
    };
    struct Bone {
        int parent = kNone;
        Placement setup;
    };
    // A picture centred on its placement, in the space of its slot's bone.
    struct Attachment {
        std::string region;
        Placement placement;
        Size size;
    };
    // Slots are drawn in order.
    struct Slot {
        int bone = 0;
        int attachment = kNone;
        Color color;
        bool additive = false;
    };

    // How a value travels from one key to the next.
    struct Curve {
        enum class Kind { Linear, Stepped, Bezier };

        Kind kind = Kind::Linear;
        std::array<Point, 2> handles;

        float ease(float fraction) const;
    };
    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
        Curve curve;
    };
    // In order of time. Until its first key, a timeline leaves the setup pose alone.
    template <class Value>
    using Timeline = std::vector<Key<Value>>;

    // Rotation and translation add to the setup pose; scale multiplies it.
    struct BoneMotion {
        Timeline<float> rotate;
        Timeline<Point> translate;
        Timeline<Point> scale;
    };
    struct SlotMotion {
        Timeline<Color> color;
        Timeline<int> attachment;
    };
    struct Animation {
        float duration = 0;
        std::map<int, BoneMotion> bones;
        std::map<int, SlotMotion> slots;
    };

    static std::optional<Rig> parse(std::string_view json, std::string& problem);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Animation> animations;
};

struct Pose {
    // A null animation gives the setup pose.
    void take(const Rig& rig, const Rig::Animation* animation, float time);

    // From each bone's space to the skeleton's.
    std::vector<Affine> bones;
    std::vector<Rig::Slot> slots;
};

}  // namespace tovin
