/*
 * Plays the stage by sending it touches, keys and wheel turns and letting frames pass in between.
 * Time moves only in passTime(), which frame() reaches through moveWorldOn() before it steps the
 * stage. Waits, and taps on a target, go through keepTrying(), which alternates attempts with
 * frames until one succeeds or the patience runs out; giveUp() then throws with a dump of the
 * stage. Each look takes a new Sight, because nodes may move or vanish from one frame to the next.
 */
#include "tools/driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Base/MainThread.h"
#include "Engine/Controls/Button.h"

namespace tovin {
namespace {

using Seconds = std::chrono::duration<float>;

// The division drops its fraction and gives 16,666; the added one makes it 16,667, so sixty frames
// cover slightly more than 1,000,000 ticks, never less.
constexpr Clock::Duration kFrame{1'000'000 / 60 + 1};
constexpr int kFramesBetweenDraws = 30;
constexpr int kFramesBetweenLooks = 3;
constexpr int kFramesBetweenTaps = 12;
constexpr int kDragFrames = 15;
constexpr float kRestAfterDrag = 0.3f;
constexpr int kFinger = 0;

Stage& stage() {
    return *Stage::getInstance();
}

Clock::Duration fromNow(float seconds) {
    return Clock::current().now() + std::chrono::duration_cast<Clock::Duration>(Seconds(seconds));
}

bool liesWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node != nullptr;
}

const Button* buttonAround(const Node* node) {
    while (node && !dynamic_cast<const Button*>(node)) node = node->getParent();
    return static_cast<const Button*>(node);
}

// A caption may lie loose on its button, and a map's objects are reached by a touch that nobody claims.
bool reaches(const Node* holder, const Node& target, const Sight& sight) {
    // For a button in this mode the touch must be held by the button or something inside it. A
    // touch that nobody holds fails here, though it passes the looser test below.
    if (const Button* button = buttonAround(&target); button && button->getTouchMode() == TouchMode::Single) {
        return liesWithin(holder, *button);
    }
    return !holder || liesWithin(&target, *holder) || liesWithin(holder, target) || sight.isDrawnAbove(target, *holder);
}

// Down and up within one frame, so that a moving widget cannot slip away in between.
bool tryTap(const Target& target, std::string& obstacle) {
    const Sight sight;
    for (const auto& [node, box] : sight.find(target)) {
        stage().beginTouch(kFinger, box.center());
        const Node* holder = stage().getTouchHolder(kFinger);
        if (reaches(holder, *node, sight)) {
            stage().endTouch(kFinger, box.center());
            return true;
        }
        // Only the last refusal is kept, and it survives later attempts that find no match, so
        // that tap() can add it to its failure message.
        obstacle = fmt::format(", whose touch went to {}", holder ? classNameOf(*holder) : "nobody");
        stage().cancelTouch(kFinger);
    }
    return false;
}

std::string longestLiteral(std::string_view format) {
    std::string_view longest;
    while (!format.empty()) {
        const std::string_view literal = format.substr(0, format.find('%'));
        if (literal.size() > longest.size()) longest = literal;
        const std::size_t fieldEnd = format.find_first_of("%diufgsxc", literal.size() + 1);
        format.remove_prefix(fieldEnd == std::string_view::npos ? format.size() : fieldEnd + 1);
    }
    return std::string(longest);
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(options) {
    if (!options_.realTime) clock_.emplace();
    // Read after the stepped clock is in place, so that the first frame's length is not measured
    // between two different clocks.
    lastFrame_ = Clock::current().now();
}

Driver::~Driver() {
    // The members are destroyed after this body, so the stepped clock still exists while the stage
    // shuts down.
    stage().shutdown();
}

Target Driver::key(const std::string& key) const {
    const std::string text = lookUpKey_ ? longestLiteral(lookUpKey_(key)) : "";
    if (text.empty()) throw DriveFailure(fmt::format("the key {:?} has no text", key));
    return Target::text(text);
}

float Driver::moveWorldOn() {
    const float dt = passTime();
    if (frameHook_) frameHook_();
    // Jobs take real time, which a stepped clock does not count. Waiting here has their work
    // finished before the stage steps.
    if (clock_) BackgroundJob::waitUntilNone();
    return dt;
}

void Driver::frame() {
    stage().step(moveWorldOn());
    // The drawing code would otherwise go untried in a run without screenshots.
    if (++frames_ % kFramesBetweenDraws == 0) stage().buildDrawList();
    if (const auto missing = Log::missingContent(); !missing.empty() && !std::getenv("TOVIN_ALLOW_MISSING")) {
        throw DriveFailure(fmt::format("missing content: {}", fmt::join(missing, ", ")));
    }
}

void Driver::sleep(float seconds) {
    for (const auto end = fromNow(seconds); Clock::current().now() < end;) frame();
}

void Driver::waitUntil(const std::function<bool()>& done, const std::string& what) {
    if (!keepTrying(done, 1)) giveUp(what);
}

void Driver::waitForScene(const std::string& className) {
    const auto isRunning = [&] {
        const Scene* scene = stage().getRunningScene();
        return scene && classNameOf(*scene) == className;
    };
    waitUntil(isRunning, "scene " + className);
}

Ref<Node> Driver::waitFor(const Target& target) {
    if (!keepTrying([&] { return static_cast<bool>(find(target)); }, kFramesBetweenLooks)) giveUp(target.describe());
    // No frame has passed since the successful look, so this second one sees the same stage.
    return find(target);
}

void Driver::waitUntilGone(const Target& target) {
    if (!keepTrying([&] { return !find(target); }, kFramesBetweenLooks)) giveUp(target.describe() + " to go");
}

Ref<Node> Driver::find(const Target& target) const {
    const auto matches = Sight().find(target);
    return matches.empty() ? nullptr : matches.front().node;
}

void Driver::tap(const Target& target) {
    std::string obstacle;
    if (!keepTrying([&] { return tryTap(target, obstacle); }, kFramesBetweenTaps)) giveUp(target.describe() + obstacle);
    frame();
}

void Driver::tap(Point location) {
    stage().beginTouch(kFinger, location);
    stage().endTouch(kFinger, location);
    frame();
}

void Driver::drag(Point from, Point to) {
    stage().beginTouch(kFinger, from);
    for (int step = 1; step <= kDragFrames; ++step) {
        frame();
        // The cast keeps the division from being a whole-number one, which would give 0 until the
        // last step. Step 15 gives exactly 1, so the finger ends on the target point.
        stage().moveTouch(kFinger, lerp(from, to, static_cast<float>(step) / kDragFrames));
    }
    sleep(kRestAfterDrag);
    stage().endTouch(kFinger, to);
    frame();
}

void Driver::wheel(Point location, float notches) {
    stage().turnWheel(location, notches);
    frame();
}

void Driver::type(const std::string& text) {
    waitForKeyboard();
    stage().typeText(text);
    frame();
}

void Driver::press(Key key) {
    waitForKeyboard();
    stage().pressKey(key);
    frame();
}

void Driver::back() {
    stage().pressBackKey();
    frame();
}

void Driver::openWindow() {
    std::string error;
    // Once a window is open, this short-circuits and later calls do nothing.
    hasWindow_ = hasWindow_ || stage().openWindow({"tovin-drive", options_.windowSize, true}, error);
    if (!hasWindow_) throw DriveFailure(error);
}

void Driver::shot(const std::filesystem::path& png) {
    openWindow();
    if (!stage().saveScreenshot(png)) throw DriveFailure("cannot write " + png.string());
}

bool Driver::keepTrying(const std::function<bool()>& attempt, int framesBetween) {
    // The deadline is set once, and the attempt comes before the clock is checked. So there is at
    // least one attempt even with no patience, and one more after the frames that cross the
    // deadline.
    for (const auto end = fromNow(options_.patience); !attempt();) {
        if (Clock::current().now() >= end) return false;
        for (int i = 0; i < framesBetween; ++i) frame();
    }
    return true;
}

void Driver::giveUp(const std::string& what) const {
    throw DriveFailure(
        fmt::format("gave up waiting for {} after {} s; on the stage:\n{}", what, options_.patience, Sight::dump()));
}

float Driver::passTime() {
    if (clock_) {
        clock_->advance(kFrame);
    } else {
        // If the frame is already overdue the duration is negative and the sleep returns at once.
        // The time returned below is the measured one, so a slow frame yields a longer step.
        std::this_thread::sleep_for(lastFrame_ + kFrame - Clock::current().now());
    }
    const Clock::Duration before = std::exchange(lastFrame_, Clock::current().now());
    return Seconds(lastFrame_ - before).count();
}

void Driver::waitForKeyboard() {
    waitUntil([] { return stage().getTextInput() != nullptr; }, "an edit box to take the keyboard");
}

}  // namespace tovin
