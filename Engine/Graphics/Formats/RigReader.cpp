/*
 * Builds a Rig from JSON, replacing the names that link bones, slots and attachments with indices.
 * RigReader reads the bones first, then the slots with their pictures, then the animations,
 * because each step looks up names the earlier ones defined. Members that are absent mostly fall
 * back to defaults, while wrong types, unknown bones or slots and exceeded limits throw.
 * Rig::parse() catches that, so a caller gets either a complete rig or none.
 */
#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "Engine/Graphics/Formats/Parsing.h"
#include "Engine/Graphics/Formats/Rig.h"

namespace tovin {
namespace {

using namespace parsing;
using Indices = std::map<std::string, int>;

constexpr std::size_t kMaxBytes = 4 << 20;
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxMembers = 1024;
// Counted over all slots together, while the limits on members and keys hold for each list or
// object.
constexpr std::size_t kMaxAttachments = 4096;
constexpr std::size_t kMaxKeys = 8192;

// The JSON library throws when a value is used as what it is not, which abandons the reading like require().
Json::Value readJson(std::string_view text) {
    // Checked before parsing, so that an oversized text costs no memory for its tree.
    require(text.size() <= kMaxBytes, "the file is too large");
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxDepth;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    require(reader->parse(text.data(), text.data() + text.size(), &root, nullptr), "not JSON");
    return root;
}

// A missing list arrives as null and counts as empty. The result refers to the argument, so the
// JSON tree must stay alive while it is walked.
const Json::Value& elements(const Json::Value& array, std::size_t limit = kMaxMembers) {
    require(array.isNull() || array.isArray(), "a list was expected");
    require(array.size() <= limit, "a list is too long");
    return array;
}

std::vector<std::string> memberNames(const Json::Value& object) {
    require(object.size() <= kMaxMembers, "an object has too many members");
    return object.getMemberNames();
}

float readNumber(const Json::Value& value, float fallback = 0) {
    // Null is tested first, because asDouble() would turn it into 0 even where the fallback is 1,
    // as for scales.
    return value.isNull() ? fallback : boundedNumber(value.asDouble());
}

Color readColor(const Json::Value& value) {
    if (value.isNull()) return kWhite;
    const std::string hex = value.asString();
    std::uint32_t bits = 0;
    const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr;
    // Eight characters, all used up, mean eight hex digits, which just fit 32 bits; so the error
    // code need not be looked at. "ff8000ff" gives 255, 128, 0, 255.
    require(hex.size() == 8 && end == hex.data() + hex.size(), "a colour is malformed");
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Point readPoint(const Json::Value& object, float fallback = 0) {
    return {readNumber(object["x"], fallback), readNumber(object["y"], fallback)};
}

// A missing scale must be 1, as 0 would make the bone or picture vanish.
Rig::Placement readPlacement(const Json::Value& object) {
    return {readPoint(object),
            readNumber(object["rotation"]),
            {readNumber(object["scaleX"], 1), readNumber(object["scaleY"], 1)}};
}

Rig::Curve readCurve(const Json::Value& curve) {
    using Kind = Rig::Curve::Kind;
    // An absent curve is null, whose string is empty, and so it is linear like any other word than
    // "stepped".
    if (!curve.isArray()) return {curve.asString() == "stepped" ? Kind::Stepped : Kind::Linear};
    require(curve.size() == 4, "a curve needs four numbers");
    // The four numbers are x and y of the first handle, then of the second.
    const auto handle = [&curve](int at) { return Point{readNumber(curve[at]), readNumber(curve[at + 1])}; };
    return {Kind::Bezier, {handle(0), handle(2)}};
}

// Lengthens the animation to hold the timeline.
template <class ReadValue>
auto readTimeline(const Json::Value& keys, Rig::Animation& animation, ReadValue readValue) {
    // The type of the timeline's values is whatever `readValue` returns; the call here is not
    // carried out.
    Rig::Timeline<decltype(readValue(keys))> timeline;
    for (const Json::Value& key : elements(keys, kMaxKeys)) {
        const float time = readNumber(key["time"]);
        // Rig's sampling searches the keys by halves and needs them sorted. Equal times are
        // allowed, a first time below zero is not.
        require(time >= (timeline.empty() ? 0 : timeline.back().time), "keys are out of order");
        timeline.push_back({time, readValue(key), readCurve(key["curve"])});
        // Every timeline of an animation passes through here, so the duration ends up as the
        // latest key time of them all.
        animation.duration = std::max(animation.duration, time);
    }
    return timeline;
}

int indexOf(const Indices& indices, const std::string& name) {
    const auto found = indices.find(name);
    require(found != indices.end(), "a bone or slot is used before it is defined");
    return found->second;
}

void define(Indices& indices, const Json::Value& name) {
    // The new index is the number of names so far, counted before the insertion. It matches the
    // position in the rig's list only if each name is defined once for each element added, in the
    // same order.
    require(indices.emplace(name.asString(), static_cast<int>(indices.size())).second, "a name is defined twice");
}

// Holds the unfinished rig and the name tables that are needed only while reading. A throw may
// leave them out of step, which does no harm, since the reader is then dropped. read() moves the
// rig out, so a reader serves once.
class RigReader {
public:
    Rig read(const Json::Value& root) && {
        for (const Json::Value& bone : elements(root["bones"])) readBone(bone);
        require(!rig_.bones.empty(), "no bones");
        // Only the skin named "default" is read.
        for (const Json::Value& slot : elements(root["slots"])) readSlot(slot, root["skins"]["default"]);
        const Json::Value& animations = root["animations"];
        for (const std::string& name : memberNames(animations)) rig_.animations[name] = readAnimation(animations[name]);
        return std::move(rig_);
    }

private:
    // A parent must already be known, which rules out cycles.
    void readBone(const Json::Value& bone) {
        const std::string parent = bone["parent"].asString();
        // Looked up before the bone's own name is defined, so a bone cannot be its own parent.
        rig_.bones.push_back({parent.empty() ? Rig::kNone : indexOf(bones_, parent), readPlacement(bone)});
        define(bones_, bone["name"]);
    }

    void readSlot(const Json::Value& slot, const Json::Value& skin) {
        define(slots_, slot["name"]);
        // One table for each slot, at the slot's own index. The reference holds only until the
        // next slot is added, which may move the tables.
        Indices& attachments = attachmentsOfSlot_.emplace_back();
        const Json::Value& pictures = skin[slot["name"].asString()];
        for (const std::string& name : memberNames(pictures)) {
            require(rig_.attachments.size() < kMaxAttachments, "too many attachments");
            // Taken before the push below, so it is the index the picture is about to get. Two
            // slots may use the same name for different pictures.
            attachments[name] = static_cast<int>(rig_.attachments.size());
            const Json::Value& picture = pictures[name];
            // The member's own name serves as the region unless the picture names another.
            rig_.attachments.push_back({picture.get("name", name).asString(),
                                        readPlacement(picture),
                                        {readNumber(picture["width"]), readNumber(picture["height"])}});
        }
        rig_.slots.push_back({indexOf(bones_, slot["bone"].asString()), findAttachment(attachments, slot["attachment"]),
                              readColor(slot["color"]), slot["additive"].asBool()});
    }

    // Unlike an unknown bone or slot, an unknown or absent attachment is no error: the slot then
    // shows nothing, which is also how a key hides it.
    static int findAttachment(const Indices& attachments, const Json::Value& name) {
        const auto found = attachments.find(name.asString());
        return found == attachments.end() ? Rig::kNone : found->second;
    }

    Rig::Animation readAnimation(const Json::Value& json) const {
        Rig::Animation animation;
        for (const std::string& name : memberNames(json["bones"])) {
            const Json::Value& motion = json["bones"][name];
            // Motions are keyed by index, as Pose::take() looks them up. An unknown bone ends the
            // reading.
            animation.bones[indexOf(bones_, name)] = {
                readTimeline(motion["rotate"], animation, [](auto& key) { return readNumber(key["angle"]); }),
                readTimeline(motion["translate"], animation, [](auto& key) { return readPoint(key); }),
                readTimeline(motion["scale"], animation, [](auto& key) { return readPoint(key, 1); })};
        }
        for (const std::string& name : memberNames(json["slots"])) {
            const Json::Value& motion = json["slots"][name];
            const int slot = indexOf(slots_, name);
            const auto readAttachment = [&](auto& key) {
                // The name is sought among this slot's pictures only, so a key cannot show a
                // picture of another slot.
                return findAttachment(attachmentsOfSlot_[slot], key["name"]);
            };
            animation.slots[slot] = {
                readTimeline(motion["color"], animation, [](auto& key) { return readColor(key["color"]); }),
                readTimeline(motion["attachment"], animation, readAttachment)};
        }
        return animation;
    }

    Rig rig_;
    Indices bones_;
    Indices slots_;
    std::vector<Indices> attachmentsOfSlot_;
};

}  // namespace

std::optional<Rig> Rig::parse(std::string_view json, std::string& problem) {
    // The JSON tree lives until read() returns; the rig keeps copies of its strings and needs
    // neither the tree nor the text afterwards.
    return attempt(problem, [json] { return RigReader().read(readJson(json)); });
}

}  // namespace tovin
