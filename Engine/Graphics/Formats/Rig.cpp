/*
 * Works out where a skeleton's bones and slots stand at a given time. Pose::take() starts from the
 * setup values, lets applyMotion() change them by what sample() finds on each timeline, and chains
 * every bone to its parent. The time is not wrapped at the animation's end: past its last key a
 * timeline holds that key's value.
 */
#include "Engine/Graphics/Formats/Rig.h"

#include <algorithm>
#include <numbers>

namespace tovin {
namespace {

// Turns the shorter way: from 350 to 10 the difference of -340 becomes 20, so halfway is 360 and
// not 180.
float mixAngles(float from, float to, float fraction) {
    return from + std::remainder(to - from, 360.0f) * fraction;
}

Color mixColors(Color from, Color to, float fraction) {
    const auto mix = [fraction](float start, float end) {
        // A Bezier curve may overshoot 0..1, so the mix can leave the range of a byte.
        return static_cast<std::uint8_t>(std::clamp(std::round(std::lerp(start, end, fraction)), 0.0f, 255.0f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

template <class Value, class Mix>
Value sample(const Rig::Timeline<Value>& keys, float time, Value beforeFirstKey, Mix mix) {
    // Finds the first key later than `time`. So the key before it is not later, the division below
    // cannot be by zero, and of several keys at one time the last wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key<Value>::time);
    if (next == keys.begin()) return beforeFirstKey;
    const Rig::Key<Value>& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    return mix(key.value, next->value, key.curve.ease((time - key.time) / (next->time - key.time)));
}

void applyMotion(Rig::Placement& placement, const Rig::BoneMotion& motion, float time) {
    placement.rotation += sample(motion.rotate, time, 0.0f, mixAngles);
    placement.position += sample(motion.translate, time, Point{}, lerp);
    const Point factor = sample(motion.scale, time, Point{1, 1}, lerp);
    placement.scale = {placement.scale.x * factor.x, placement.scale.y * factor.y};
}

void applyMotion(Rig::Slot& slot, const Rig::SlotMotion& motion, float time) {
    slot.color = sample(motion.color, time, slot.color, mixColors);
    // An index cannot be blended, so the attachment holds until the next key, whatever the curve.
    slot.attachment = sample(motion.attachment, time, slot.attachment, [](int held, int, float) { return held; });
}

}  // namespace

Affine Rig::Placement::toAffine() const {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // Scales first, then turns, then moves.
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

float Rig::Curve::ease(float fraction) const {
    // A stepped curve stays at 0, which holds the earlier key's value until the next key.
    if (kind != Kind::Bezier) return kind == Kind::Linear ? fraction : 0;

    const auto pointAt = [this](float t) {
        const float rest = 1 - t;
        return handles[0] * (3 * rest * rest * t) + handles[1] * (3 * rest * t * t) + Point{1, 1} * (t * t * t);
    };
    constexpr int kBisections = 16;
    float low = 0;
    float high = 1;
    // The curve runs from (0, 0) to (1, 1), with x as time and y as progress. Halving finds the t
    // whose x is `fraction`, to within 1/65536, provided x grows with t.
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x < fraction ? low : high) = middle;
    }
    return pointAt(low).y;
}

void Pose::take(const Rig& rig, const Rig::Animation* animation, float time) {
    bones.clear();
    for (const Rig::Bone& bone : rig.bones) {
        Rig::Placement placement = bone.setup;
        if (animation) {
            // The number of bones already placed is the index of the one at hand.
            const auto motion = animation->bones.find(static_cast<int>(bones.size()));
            if (motion != animation->bones.end()) applyMotion(placement, motion->second, time);
        }
        // The parent comes earlier in the list, so its matrix is already complete. It stands on
        // the left, so the bone's own placement applies first.
        bones.push_back(bone.parent == Rig::kNone ? placement.toAffine() : bones[bone.parent] * placement.toAffine());
    }

    // Copied afresh each time, so nothing from an earlier pose lingers.
    slots = rig.slots;
    if (!animation) return;
    for (const auto& [slot, motion] : animation->slots) applyMotion(slots[slot], motion, time);
}

}  // namespace tovin
