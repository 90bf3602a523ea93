// Turns a skeleton into its files, where y runs up and angles are anticlockwise.
#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Content/Toolkit/Sheet.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

// Starts as an object, so an empty list still gives {} and not null.
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members) result[name] = value;
    return result;
}

// Clamped because a channel outside 0 to 1 would not fit in two digits. A channel of 0.5 becomes
// 127.5, rounds to 128 and prints as 80.
std::string hex(Color color) {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The two handles of a Bézier curve as x, y, x, y. Smooth gives 0.42, 0, 0.58, 1; In moves the
// second x to 1 and Out the first to 0.
Json::Value curveOf(Ease ease) {
    if (ease == Ease::Step) return "stepped";
    Json::Value handles;
    for (const double value : {ease == Ease::Out ? 0 : 0.42, 0.0, ease == Ease::In ? 1 : 0.58, 1.0}) {
        handles.append(value);
    }
    return handles;
}

// `describe` turns a value into an object, to which the time and curve are added. Keys may share a
// time but must not go back.
template <class Value, class Describe>
Json::Value timeline(const std::vector<Key<Value>>& keys, Describe describe) {
    if (!std::ranges::is_sorted(keys, {}, &Key<Value>::time)) throw std::runtime_error("keys are out of order");
    Json::Value result(Json::arrayValue);
    for (const auto& key : keys) {
        Json::Value& entry = result.append(describe(key.value));
        entry["time"] = key.time;
        // Linear keys carry no curve, and neither do picture names, which switch and cannot be
        // blended.
        if (key.ease != Ease::Linear && !std::is_same_v<Value, std::string>) entry["curve"] = curveOf(key.ease);
    }
    return result;
}

}  // namespace

// Serves one skeleton and one name. The JSON and the sets of known names build up while writing,
// so `writeJson` should run once per writer. It holds the skeleton by reference, which must
// outlive it.
class SkeletonWriter {
public:
    SkeletonWriter(const Skeleton& skeleton, std::string name) : skeleton_(skeleton), name_(std::move(name)) {}

    void write(const Output& output) {
        writeJson(output);
        // The JSON is the same for all folders, but the atlas is drawn anew for each at its own
        // scale.
        for (const auto& folder : output.folders()) writeAtlas(folder);
    }

    void writeJson(const Output& output) {
        // The order matters: slots look up bones, and animations look up both, in sets that the
        // earlier loops fill.
        for (const auto& bone : skeleton_.bones_) addBone(bone);
        for (const auto& slot : skeleton_.slots_) addSlot(slot);
        for (const auto& [name, animation] : skeleton_.animations_) addAnimation(name, animation);

        Json::StreamWriterBuilder style;
        style["indentation"] = "";
        style["precision"] = 6;
        output.file(name_ + ".json", Json::writeString(style, json_));
    }

    void writeAtlasOnly(const Output& output) const {
        for (const auto& folder : output.folders()) writeAtlas(folder);
    }

private:
    // Returns the name it was given, so a lookup can be checked in the middle of an expression. An
    // unknown name stops the writing with an error.
    template <class Names>
    const std::string& known(const Names& names, const std::string& name) const {
        if (!names.contains(name)) throw std::runtime_error(fmt::format("{} has no \"{}\"", name_, name));
        return name;
    }

    void addBone(const Skeleton::Bone& bone) {
        // Flipping the y axis negates y and the angle but leaves scales alone: a bone at {0, -100}
        // is written with y 100.
        Json::Value& entry = json_["bones"].append(object({{"name", bone.name},
                                                           {"x", bone.at.x},
                                                           {"y", -bone.at.y},
                                                           {"rotation", -bone.angle},
                                                           {"scaleX", bone.scale.x},
                                                           {"scaleY", bone.scale.y}}));
        // Only a bone with an empty parent, such as the root, skips the check. The name is added
        // afterwards, so a new bone cannot be its own parent.
        if (!bone.parent.empty()) entry["parent"] = known(bones_, bone.parent);
        bones_.insert(bone.name);
    }

    void addSlot(const Skeleton::Slot& slot) {
        Json::Value& entry = json_["slots"].append(object({{"name", slot.name},
                                                           {"bone", known(bones_, slot.bone)},
                                                           {"color", hex(slot.style.color)},
                                                           {"additive", slot.style.additive}}));
        if (!slot.picture.empty()) entry["attachment"] = attach(slot.name, slot.picture);
        slots_.insert(slot.name);
    }

    // Enters the picture in the default skin under this slot and returns its name for the caller
    // to store. Repeating a pair rewrites the same entry. An empty name gives null and enters
    // nothing.
    Json::Value attach(const std::string& slot, const std::string& picture) {
        if (picture.empty()) return Json::nullValue;
        const Box box = skeleton_.pictures_.at(known(skeleton_.pictures_, picture)).bounds;
        // The position is the centre of the bounds, with y flipped: {-30, -120, 60, 120} has its
        // centre at {0, -60} and is written with y 60. Sizes stay in drawing units, whatever the
        // scale of the atlas.
        json_["skins"]["default"][slot][picture] =
            object({{"x", box.center().x}, {"y", -box.center().y}, {"width", box.width}, {"height", box.height}});
        return picture;
    }

    void addAnimation(const std::string& name, const Animation& animation) {
        // `entry` stays valid while `attach` adds skins to the same document, because a Json
        // object keeps its members in a map.
        Json::Value& entry = json_["animations"][name] = object({});
        // The "bones" and "slots" members appear only once a timeline needs them.
        const auto bone = [&](const std::string& id) -> auto& {
            return entry["bones"][known(bones_, id)];
        };
        const auto slot = [&](const std::string& id) -> auto& {
            return entry["slots"][known(slots_, id)];
        };
        for (const auto& [id, keys] : animation.rotations_) {
            bone(id)["rotate"] = timeline(keys, [](double angle) { return object({{"angle", -angle}}); });
        }
        for (const auto& [id, keys] : animation.moves_) {
            bone(id)["translate"] = timeline(keys, [](Point by) { return object({{"x", by.x}, {"y", -by.y}}); });
        }
        for (const auto& [id, keys] : animation.scales_) {
            bone(id)["scale"] = timeline(keys, [](Point by) { return object({{"x", by.x}, {"y", by.y}}); });
        }
        for (const auto& [id, keys] : animation.colors_) {
            slot(id)["color"] = timeline(keys, [](Color color) { return object({{"color", hex(color)}}); });
        }
        for (const auto& shown : animation.pictures_) {
            // Passing each name through `attach` also enters pictures that appear only in the
            // animation, which the slot's setup never mentions.
            slot(shown.first)["attachment"] = timeline(shown.second, [&](const std::string& picture) {
                return object({{"name", attach(shown.first, picture)}});
            });
        }
    }

    void writeAtlas(const Output::Folder& folder) const {
        std::vector<Image> images;
        images.reserve(skeleton_.pictures_.size());
        for (const auto& [name, picture] : skeleton_.pictures_) {
            images.push_back(render(picture.bounds, folder.scale, picture.drawing));
        }
        const Sheet sheet = pack(images);
        std::string atlas = fmt::format("{}.png\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                                        fileNameOf(name_), sheet.page.width(), sheet.page.height());
        // Places come in the order of the images, which is the map's order. Both loops must go
        // through the same map, or names would get the wrong rectangles.
        auto place = sheet.places.begin();
        for (const auto& [name, picture] : skeleton_.pictures_) {
            // Nothing is trimmed, so the original size equals the packed one and the offset is
            // zero.
            atlas += fmt::format(
                "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n"
                "  index: -1\n",
                name, place->x, place->y, place->width, place->height);
            ++place;
        }
        folder.write(name_ + ".atlas", atlas);
        folder.write(name_ + ".png", sheet.page.png());
    }

    const Skeleton& skeleton_;
    std::string name_;
    Json::Value json_;
    std::set<std::string> bones_;
    std::set<std::string> slots_;
};

void Skeleton::write(const Output& output, const std::string& name) const {
    SkeletonWriter(*this, name).write(output);
}

void Skeleton::writeSharingAtlas(const Output& output, const std::string& atlas,
                                 const std::vector<std::pair<std::string, const Skeleton*>>& skeletons) {
    // Serves only to gather the pictures; its root bone is never written.
    Skeleton sheet;
    for (const auto& [name, skeleton] : skeletons) {
        for (const auto& [picture, drawing] : skeleton->pictures_) {
            // `emplace` refuses a name that is already there, so a second picture cannot silently
            // replace the first.
            if (!sheet.pictures_.emplace(picture, drawing).second) {
                throw std::runtime_error(fmt::format("{} is drawn twice on {}", picture, atlas));
            }
        }
        // Uses the skeleton's own pictures, so it cannot refer to one that only another skeleton
        // has.
        SkeletonWriter(*skeleton, name).writeJson(output);
    }
    SkeletonWriter(sheet, atlas).writeAtlasOnly(output);
}

}  // namespace tovin::content
