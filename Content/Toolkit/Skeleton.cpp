/*
 * Collects the bones, slots, pictures and keys that the writer later turns into files. Nothing is
 * checked or drawn here: names and key order are tested only on writing. The ready-made motions
 * build plain key lists and pass them to the basic setters, so they share the same storage, and a
 * later call for the same bone or slot replaces the earlier keys.
 */
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

// Keeps times and eases and changes only the values; the result's key type follows from what
// `convert` returns.
template <class Convert>
auto converted(const std::vector<Key<double>>& keys, Convert convert) {
    std::vector<Key<decltype(convert(0.0))>> result;
    result.reserve(keys.size());
    for (const auto& key : keys) result.push_back({key.time, convert(key.value), key.ease});
    return result;
}

// Samples a sine at 16 steps per cycle, plus a last key that equals the first so that a loop
// closes. With 2 seconds, one cycle and no phase, key 4 falls at 0.5 s with the value 1. `cycles`
// must be at least 1.
std::vector<Key<double>> wave(double seconds, double phase, int cycles) {
    constexpr int kKeysPerCycle = 16;
    std::vector<Key<double>> keys;
    for (int i = 0; i <= kKeysPerCycle * cycles; ++i) {
        const double cycle = static_cast<double>(i) / kKeysPerCycle;
        keys.push_back({seconds * cycle / cycles, std::sin(radians(360 * (cycle + phase))), Ease::Linear});
    }
    return keys;
}

}  // namespace

Animation& Animation::rotate(const std::string& bone, std::vector<Key<double>> keys) {
    rotations_[bone] = std::move(keys);
    return *this;
}

Animation& Animation::move(const std::string& bone, std::vector<Key<Point>> keys) {
    moves_[bone] = std::move(keys);
    return *this;
}

// Stored as a stretch, so it replaces an earlier `stretch` of this bone.
Animation& Animation::scale(const std::string& bone, const std::vector<Key<double>>& keys) {
    return stretch(bone, converted(keys, [](double factor) { return Point{factor, factor}; }));
}

Animation& Animation::stretch(const std::string& bone, std::vector<Key<Point>> keys) {
    scales_[bone] = std::move(keys);
    return *this;
}

// A white tint with the opacity as alpha. It shares the slot's colour keys with `tint`, so the two
// cannot be combined.
Animation& Animation::fade(const std::string& slot, const std::vector<Key<double>>& keys) {
    return tint(slot, converted(keys, [](double opacity) { return rgb(0xffffff, opacity); }));
}

Animation& Animation::tint(const std::string& slot, std::vector<Key<Color>> keys) {
    colors_[slot] = std::move(keys);
    return *this;
}

Animation& Animation::show(const std::string& slot, std::vector<Key<std::string>> keys) {
    pictures_[slot] = std::move(keys);
    return *this;
}

Animation& Animation::swing(const std::string& bone, double angle, double seconds, double phase, int cycles) {
    return rotate(bone, converted(wave(seconds, phase, cycles), [=](double share) { return angle * share; }));
}

Animation& Animation::bob(const std::string& bone, Point reach, double seconds, double phase, int cycles) {
    return move(bone, converted(wave(seconds, phase, cycles), [=](double share) { return reach * share; }));
}

Animation& Animation::pulse(const std::string& bone, double growth, double seconds, double phase, int cycles) {
    return scale(bone, converted(wave(seconds, phase, cycles), [=](double share) { return 1 + growth * share; }));
}

// Quarter turns keep neighbouring keys 90 degrees apart, below the limit of 180. One turn of -1 in
// 4 seconds gives 0, -90, -180, -270 and -360, one second apart. `turns` must not be zero, as it
// sets the divisor.
Animation& Animation::spin(const std::string& bone, double seconds, int turns) {
    const int quarters = 4 * std::abs(turns);
    std::vector<Key<double>> keys;
    for (int i = 0; i <= quarters; ++i) {
        keys.push_back({seconds * i / quarters, 360.0 * turns * i / quarters, Ease::Linear});
    }
    return rotate(bone, std::move(keys));
}

Skeleton& Skeleton::bone(const std::string& name, const std::string& parent, Point at, double angle, Point scale) {
    bones_.push_back({name, parent, at, angle, scale});
    return *this;
}

// A second picture of the same name replaces the first, while bones and slots are appended.
Skeleton& Skeleton::picture(const std::string& name, Box bounds, Drawing drawing) {
    pictures_[name] = {bounds, std::move(drawing)};
    return *this;
}

Skeleton& Skeleton::slot(const std::string& name, const std::string& bone, const std::string& picture,
                         SlotStyle style) {
    slots_.push_back({name, bone, picture, style});
    return *this;
}

Skeleton& Skeleton::part(const std::string& name, const std::string& bone, Box bounds, Drawing drawing,
                         SlotStyle style) {
    return picture(name, bounds, std::move(drawing)).slot(name, bone, name, style);
}

}  // namespace tovin::content
