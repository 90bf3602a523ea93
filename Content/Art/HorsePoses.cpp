/*
 * Describes the pony's motion as key poses over time, which horseActions hands out by action name.
 * A few constant poses are the raw material: small helpers take one by value, change its face,
 * place, direction or sway, and return the result, so the constants stay as they are. The trot is
 * computed from sine waves instead. angleOf then translates a pose into the angle of a named
 * joint, and poseOf gives a single pose for a stance.
 */
#include "Content/Art/HorsePoses.h"

namespace tovin::content {
namespace {

using Keys = std::vector<Key<HorsePose>>;
using enum Face;

// clang-format off
constexpr HorsePose kStanding{};
constexpr HorsePose kCrouching{.shift = {0, 4}, .stretch = {1.06, 0.92}, .neck = -8, .head = 4, .fore = {20, 20}, .hind = {-20, -20}};
constexpr HorsePose kGalloping{.shift = {0, -12}, .body = 5, .neck = -12, .head = 12, .ear = 20, .tail = -50, .fore = {62, 42}, .hind = {-58, -40}};
// The legs hang from the body joint and turn with it, so their angles are relative to the body.
// The hind leg's -30 takes back most of the body's 34 and leaves 4, which keeps that leg nearly
// upright.
constexpr HorsePose kRearing{.shift = {6, -14}, .body = 34, .neck = -16, .head = -4, .tail = -48, .fore = {58, 22}, .hind = {-30, -14}, .face = Happy};
constexpr HorsePose kKicking{.shift = {14, -17}, .body = -34, .neck = 30, .head = 8, .ear = 25, .tail = -45, .fore = {36, 24}, .hind = {-84, -68}, .face = Fierce};
constexpr HorsePose kSlumped{.shift = {0, 24}, .body = 3, .neck = -14, .head = -2, .ear = 55, .tail = -22, .fore = {80, 88}, .hind = {-84, -92}, .face = Dizzy};
constexpr HorsePose kSleeping{.shift = {0, 25}, .neck = -42, .head = 26, .ear = 35, .tail = -16, .fore = {84, 90}, .hind = {84, 90}, .face = Asleep};
constexpr HorsePose kDowncast{.shift = {0, 1}, .neck = -34, .head = 4, .ear = 65, .tail = 12, .face = Sad};
constexpr HorsePose kFlinching{.shift = {6, 0}, .stretch = {0.96, 1.03}, .body = 7, .neck = 10, .head = -10, .ear = 45, .tail = 14, .fore = {16, 24}, .hind = {8, 14}, .face = Scared};
// clang-format on

HorsePose with(HorsePose pose, Face face) {
    pose.face = face;
    return pose;
}

HorsePose moved(HorsePose pose, Point by) {
    pose.shift = pose.shift + by;
    return pose;
}

HorsePose turnedRound(HorsePose pose) {
    // Only the sign changes, so a squash or stretch survives and a second call undoes the first.
    // The shift is not mirrored.
    pose.stretch.x = -pose.stretch.x;
    return pose;
}

// The pose a moment later, when head and tail have swayed by this much.
HorsePose swayed(HorsePose pose, double head, double tail) {
    // The head hangs from the neck, so the two halves add up to the full angle at the nose: 10
    // becomes 5 and 5.
    pose.neck += head / 2;
    pose.head += head / 2;
    pose.tail += tail;
    return pose;
}

// Diagonal legs move together, and the body rises twice in a cycle.
HorsePose trotting(double phase) {
    // The stride swings once per cycle and the beat twice. At phase 0 the legs pass each other and
    // the shift is 0; at 0.25 the stride is 36, the beat is -1 and the body is at its highest, 6
    // up.
    const double stride = 36 * std::sin(radians(360 * phase));
    const double beat = std::cos(radians(720 * phase));
    return {.shift = {0, -3 + 3 * beat},
            .body = 2 * beat,
            .neck = -5 - 4 * beat,
            .head = 4,
            .ear = 10 - 8 * beat,
            .tail = -28 - 12 * beat,
            .fore = {stride, -stride},
            .hind = {-stride, stride}};
}

Keys trot() {
    constexpr int kSteps = 16;
    Keys keys;
    // The 17 keys lie 0.025 apart. They already trace the curve, so the steps between them are
    // linear; easing would make the gait stutter. The last key equals the first, which lets the
    // trot loop without a jump.
    for (int i = 0; i <= kSteps; ++i) keys.push_back({0.4 * i / kSteps, trotting(1.0 * i / kSteps), Ease::Linear});
    return keys;
}

Keys idle() {
    const HorsePose breathing{.stretch = {1, 1.02}, .neck = 2, .head = 2, .tail = -12};
    const HorsePose listening{.stretch = {1, 1.02}, .neck = -3, .head = -3, .ear = 24, .tail = -22};
    return {{0, kStanding},    {0.8, breathing}, {1.5, with(kStanding, Asleep)},
            {1.62, kStanding}, {2.3, listening}, {3.2, kStanding}};
}

// It whirls round and lashes out. The blow comes last, since the victim is hit only when the kick has ended.
Keys kick() {
    const HorsePose ready = with(kCrouching, Fierce);
    const HorsePose leaping{.shift = {0, -24}, .tail = -40, .fore = {-20, -30}, .hind = {24, 30}, .face = Fierce};
    const HorsePose coiled{.shift = {-6, -3}, .body = -12, .neck = 8, .fore = {8, 2}, .hind = {42, 34}, .face = Fierce};
    // Stretch goes from 1 to -1 between 0.26 and 0.36, while the pony is in the air. All later
    // keys must be turned round too, or it would flip back, and the action ends facing the other
    // way.
    return {{0, with(kStanding, Fierce)},
            {0.14, ready, Ease::Out},
            {0.26, leaping, Ease::Linear},
            {0.36, turnedRound(leaping), Ease::In},
            {0.46, turnedRound(ready)},
            {0.66, turnedRound(coiled), Ease::In},
            {0.76, turnedRound(moved(kKicking, {6, -3}))},
            {0.8, turnedRound(kKicking)}};
}

Keys attack() {
    const HorsePose rearing = with(kRearing, Fierce);
    return {{0, kStanding},
            {0.25, rearing, Ease::In},
            {0.4, moved(with(kGalloping, Fierce), {-30, 6})},
            {0.5, moved(with(kCrouching, Fierce), {-30, 0})},
            {0.8, kStanding}};
}

Keys cheers() {
    HorsePose pawing = moved(swayed(kRearing, 10, -20), {0, -8});
    pawing.fore = {18, 62};
    const HorsePose landed = with(kCrouching, Happy);
    return {{0, with(kStanding, Happy)}, {0.12, landed}, {0.32, kRearing},           {0.48, pawing},
            {0.64, kRearing, Ease::In},  {0.84, landed}, {1, with(kStanding, Happy)}};
}

Keys scared() {
    Keys keys{{0, with(kStanding, Scared), Ease::Out}, {0.1, moved(kFlinching, {0, -12}), Ease::In}};
    // The shift to the side alternates between 4 and 8 every 0.05, which makes the pony tremble.
    for (int i = 0; i <= 8; ++i) keys.push_back({0.2 + 0.05 * i, moved(kFlinching, {i % 2 ? 2 : -2, 0})});
    return keys;
}

// A somersault straight up, as the blow may come from either side.
Keys hit() {
    const auto tumbling = [](double height, double angle) {
        HorsePose pose = with(kGalloping, Dizzy);
        pose.shift = {0, -height};
        pose.body = angle;
        return pose;
    };
    HorsePose landed = kSlumped;
    // The tumble has reached 280 by now, so landing at 363 carries the turn on. Landing at 3 would
    // look the same but unwind the somersault backwards.
    landed.body += 360;
    HorsePose squashed = landed;
    squashed.stretch = {1.15, 0.8};
    return {{0, kFlinching, Ease::Linear},
            {0.14, tumbling(65, 70), Ease::Linear},
            {0.32, tumbling(100, 170), Ease::Linear},
            {0.52, tumbling(70, 280), Ease::Linear},
            {0.7, squashed},
            {0.9, landed}};
}

Keys sway(const HorsePose& pose, double seconds, double head, double tail) {
    return {{0, pose}, {seconds / 2, swayed(pose, head, tail)}, {seconds, pose}};
}

}  // namespace

double HorsePose::angleOf(const std::string& joint) const {
    // Mane, wing and forelock have no angles of their own and follow the tail: a tail at -48 gives
    // -8, -24 and 8. Any joint not listed here, such as "figure", gets 0.
    const std::map<std::string, double> angles{
        {"body", body},      {"neck", neck},        {"head", head},      {"ear", ear},
        {"tail", tail},      {"mane", tail / 6},    {"wing", tail / 2},  {"forelock", -tail / 6},
        {"fore", fore.near}, {"farFore", fore.far}, {"hind", hind.near}, {"farHind", hind.far},
    };
    return angles.contains(joint) ? angles.at(joint) : 0;
}

HorsePose poseOf(HorseStance stance) {
    switch (stance) {
        case HorseStance::Standing: break;
        case HorseStance::Trotting: return trotting(0.25);
        case HorseStance::Galloping: return kGalloping;
        case HorseStance::Rearing: return kRearing;
        case HorseStance::Kicking: return kKicking;
        case HorseStance::Dizzy: return kSlumped;
        case HorseStance::Sleeping: return kSleeping;
    }
    return kStanding;
}

const std::map<std::string, Keys>& horseActions() {
    static const std::map<std::string, Keys> actions{
        {"idle", idle()},
        {"move", trot()},
        {"move1st", {{0, kStanding}, {0.08, kCrouching}, {0.22, kGalloping}, {0.34, kCrouching}, {0.4, kStanding}}},
        {"kick", kick()},
        {"attack", attack()},
        {"cheers", cheers()},
        {"scared", scared()},
        {"hit", hit()},
        {"bombed", sway(kSlumped, 1.6, 12, -10)},
        {"Lose", sway(kDowncast, 2, -8, -6)},
        {"sleep", sway(kSleeping, 2.4, 4, -4)},
    };
    return actions;
}

}  // namespace tovin::content
