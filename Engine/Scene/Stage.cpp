/*
 * Runs the frame loop and holds what the whole game shares: the scenes, the overlay, the window,
 * the touches and the text input. Each round pumps the window's events, runs posted work, changes
 * the scene if one is waiting, advances the nodes, and builds a draw list that is presented only
 * if it differs from the last one shown. Input goes to the touch dispatcher or the focused text
 * input, under a Reprieve so that handlers may remove nodes. Everything lives in one State, which
 * shutdown replaces with a new one.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/MainThread.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/TouchDispatcher.h"

namespace tovin {
namespace {

using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than jump.
constexpr float kLongestFrameSeconds = 0.25F;
// With animation stopped the loop turns about 20 times a second, just to pump events and run
// posted work.
constexpr Seconds kBackgroundInterval{0.05F};

}  // namespace

struct Stage::State {
    // The overlay comes before the scene. Either may be null, so whoever walks the roots has to
    // check.
    TouchDispatcher::Roots roots() const { return {overlay.get(), running.get()}; }

    std::unique_ptr<Window> window;
    Size designSize{960, 640};
    Seconds frameInterval{1.0F / 60};
    Ref<Scene> running;
    Ref<Scene> next;
    Ref<Node> overlay;
    TouchDispatcher touches;
    TextInput* textInput = nullptr;
    std::function<void(const std::string&)> onFileDrop;
    std::string clipboard;
    DrawList current;
    DrawList shown;
    bool animating = true;
    bool ended = false;
    bool sweepTextures = false;
    bool screenOn = false;
};

Stage* Stage::getInstance() {
    return immortal<Stage>();
}

Stage::Stage() : state_(std::make_unique<State>()) {}

Stage::~Stage() = default;

bool Stage::openWindow(const WindowOptions& options, std::string& error) {
    state_->window = Window::open(options, error);
    // The wish may have been set before there was a window to tell.
    if (state_->window) state_->window->keepScreenOn(state_->screenOn);
    return state_->window != nullptr;
}

void Stage::shutdown() {
    // Touches end while the nodes are still in place, then the trees are taken apart, and the draw
    // lists are emptied before the textures go. The new State also brings back the defaults, such
    // as the 960 x 640 design size.
    state_->touches.cancelAll();
    for (Node* root : state_->roots()) {
        if (!root) continue;
        root->leave();
        root->removeAllChildren();
    }
    state_->next = state_->running = nullptr;
    state_->current.reset();
    state_->shown.reset();
    TextureCache::getInstance()->removeAll();
    state_ = std::make_unique<State>();
}

Size Stage::getFrameSize() const {
    // Without a window the frame is the design size, so drawing is at scale 1.
    return state_->window ? state_->window->getPixelSize() : state_->designSize;
}

Size Stage::getDesignSize() const {
    return state_->designSize;
}

void Stage::setDesignSize(Size size) {
    // Layers that exist already keep the size they took when they were made.
    state_->designSize = size;
}

void Stage::setFrameInterval(float seconds) {
    state_->frameInterval = Seconds(seconds);
}

// Scenes.

void Stage::replaceScene(Ref<Scene> scene) {
    // The scene that loses its turn may be the caller.
    Reprieve::keep(std::exchange(state_->next, std::move(scene)));
}

Scene* Stage::getRunningScene() const {
    return state_->running.get();
}

Scene* Stage::getNextScene() const {
    return state_->next.get();
}

Node& Stage::getOverlay() {
    if (!state_->overlay) {
        state_->overlay = makeRef<Layer>();
        // It has no parent to enter it, so this is done by hand. Being outside the scenes, it
        // stays when they change.
        state_->overlay->onEnter();
    }
    return *state_->overlay;
}

void Stage::changeScene() {
    const Ref<Scene> next = std::exchange(state_->next, nullptr);
    // Asking for the running scene again only calls off a change that was waiting.
    if (next == state_->running) return;
    // The old scene dies last, so that the pictures which both use stay loaded.
    const Ref<Scene> previous = state_->running;
    const Reprieve reprieve;
    // Comes before the old scene leaves, so no touch begun there carries over into the new one.
    state_->touches.cancelAll();
    if (previous) previous->leave();
    // Set before onEnter, so that code run there already finds the new scene through
    // getRunningScene.
    state_->running = next;
    next->onEnter();
}

// Frames.

void Stage::run(Application& application) {
    Clock& clock = Clock::current();
    application.applicationDidFinishLaunching();
    // Taken after launching, so the time spent loading does not count towards the first step.
    Clock::Duration lastFrame = clock.now();
    while (!state_->ended) {
        if (state_->window) {
            // Ends with this block, so nodes removed by event handlers are released before the
            // step.
            const Reprieve reprieve;
            // A copy, since the handler may take itself away.
            state_->window->pumpEvents(application, std::function(state_->onFileDrop));
        }
        const Clock::Duration now = clock.now();
        // A stall of 2 seconds gives a step of 0.25.
        const float dt = std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrameSeconds);
        step(dt);
        if (state_->animating) drawFrame();

        const Seconds interval = state_->animating ? state_->frameInterval : kBackgroundInterval;
        // Counted from the start of the round: at 60 frames a second, 5 ms of work leave about
        // 11.7 ms to sleep. A round that overran does not sleep, and the lost time is not made up.
        const auto left = now + std::chrono::duration_cast<Clock::Duration>(interval) - clock.now();
        if (left.count() > 0) clock.sleepFor(left, {});
    }
}

void Stage::end() {
    state_->ended = true;
}

bool Stage::hasEnded() const {
    return state_->ended;
}

void Stage::stopAnimation() {
    state_->animating = false;
}

void Stage::startAnimation() {
    state_->animating = true;
}

void Stage::step(float dt) {
    {
        const Reprieve reprieve;
        // Runs even while animation is stopped. The scene change and the frame count below wait
        // until it starts again.
        MainThread::runPosted();
    }
    if (!state_->animating) return;
    if (state_->next) changeScene();
    const Reprieve reprieve;
    // Before the advance, so that what changes in this step is stamped with its number, and
    // isAmbientTurn speaks of the same frame in drawFrame.
    Motion::nextFrame();
    Scheduler::advance(dt);
}

const DrawList& Stage::buildDrawList() {
    const Size frame = getFrameSize();
    DrawList& list = state_->current;
    // A frame of 1920 x 1280 over a design of 960 x 640 gives a scale of 2 on both axes. The axes
    // are scaled apart, so a frame of another shape stretches the picture.
    list.reset({frame.width / state_->designSize.width, frame.height / state_->designSize.height},
               Rect{0, 0, state_->designSize.width, state_->designSize.height});
    if (state_->running) state_->running->visit(list, {});
    // Visited last, to lie over the scene.
    if (state_->overlay) state_->overlay->visit(list, {});
    list.leaveOutCovered();
    return list;
}

bool Stage::drawFrame() {
    // Returns whether a frame was presented. The list is built first in every case, as the
    // comparison needs it.
    const bool changed = buildDrawList() != state_->shown;
    if (!state_->window) {
        sweepTextures();
        return false;
    }
    const bool damaged = state_->window->takeDamage();
    if (!damaged && !changed) {
        // Something may have changed without showing, such as a hidden node. It is forgotten here,
        // or it would pass later ambient motion off as lively.
        Motion::clear();
        return false;
    }
    // Only ambient motion is left: frame 7 is held back and frame 8 shown. The list in `shown`
    // stays as it was, so the difference is still found next time.
    if (!damaged && !Motion::isLively() && !Motion::isAmbientTurn()) return false;
    state_->window->present(state_->current, damaged);
    // Now `shown` matches the window, and the older list is reused for the next build.
    std::swap(state_->current, state_->shown);
    sweepTextures();
    Motion::clear();
    return true;
}

void Stage::removeUnusedTextures() {
    state_->sweepTextures = true;
}

// Called once the frame just built is the one shown, and the one shown before it is all that `current` holds.
void Stage::sweepTextures() {
    if (!std::exchange(state_->sweepTextures, false)) return;
    // The older frame must not keep its textures in use. Without a window there was no swap, and
    // `current` is the frame just built, so it stays.
    if (state_->window) state_->current.reset();
    TextureCache::getInstance()->removeUnused();
}

bool Stage::saveScreenshot(const std::filesystem::path& png) {
    // Builds into `current` and leaves `shown` alone, so the next drawFrame still compares with
    // what the window shows.
    return state_->window && state_->window->saveScreenshot(buildDrawList(), png);
}

// Input.

void Stage::beginTouch(int id, Point location) {
    // Input counts as lively even if no node notes a change, so a picture that differs is shown
    // without waiting for an ambient turn.
    Motion::noteChange();
    const Reprieve reprieve;
    state_->touches.begin(state_->roots(), id, location);
}

void Stage::moveTouch(int id, Point location) {
    Motion::noteChange();
    const Reprieve reprieve;
    state_->touches.move(id, location);
}

void Stage::endTouch(int id, Point location) {
    Motion::noteChange();
    const Reprieve reprieve;
    state_->touches.end(id, location);
}

void Stage::cancelTouch(int id) {
    Motion::noteChange();
    const Reprieve reprieve;
    state_->touches.cancel(id);
}

void Stage::restartTouch(Touch& touch) {
    const Reprieve reprieve;
    state_->touches.restart(state_->roots(), touch);
}

void Stage::handOverTouch(Touch& touch, Node& taker) {
    state_->touches.handOver(touch.getId(), taker);
}

Node* Stage::getTouchHolder(int id) const {
    return state_->touches.getHolder(id);
}

void Stage::turnWheel(Point location, float notches) {
    Motion::noteChange();
    const Reprieve reprieve;
    state_->touches.turnWheel(state_->roots(), location, notches);
}

void Stage::pressBackKey() {
    Motion::noteChange();
    const Reprieve reprieve;
    // A focused text input takes the key for itself, and the nodes do not hear of it.
    if (TextInput* input = state_->textInput) {
        // Clearing with null does not report the loss of focus, so it is reported by hand, once
        // the input is no longer the current one.
        setTextInput(nullptr);
        input->onFocusLost();
    } else {
        TouchDispatcher::pressBackKey(state_->roots());
    }
}

void Stage::typeText(const std::string& utf8) {
    Motion::noteChange();
    const Reprieve reprieve;
    if (state_->textInput) state_->textInput->onText(utf8);
}

void Stage::composeText(const std::string& utf8) {
    Motion::noteChange();
    const Reprieve reprieve;
    if (state_->textInput) state_->textInput->onComposition(utf8);
}

void Stage::pressKey(Key key) {
    Motion::noteChange();
    const Reprieve reprieve;
    if (state_->textInput) state_->textInput->onKey(key);
}

void Stage::setTextInput(TextInput* input) {
    // Emptied before the call, so that onFocusLost finds no current input. Whatever it sets there
    // is overwritten by `input` below.
    TextInput* previous = std::exchange(state_->textInput, nullptr);
    if (previous && input && previous != input) previous->onFocusLost();
    state_->textInput = input;
    if (state_->window) state_->window->acceptText(input != nullptr);
}

TextInput* Stage::getTextInput() const {
    return state_->textInput;
}

// Without a desktop the clipboard is the game's own.
void Stage::keepScreenOn(bool on) {
    state_->screenOn = on;
    if (state_->window) state_->window->keepScreenOn(on);
}

bool Stage::keepsScreenOn() const {
    return state_->screenOn;
}

std::string Stage::getClipboardText() const {
    // A window that is not on screen reads the game's own text too.
    return state_->window && state_->window->isOnScreen() ? Window::getClipboardText() : state_->clipboard;
}

void Stage::setClipboardText(const std::string& text) {
    // Stored in both cases, so the text can still be read here once the window is off the screen.
    state_->clipboard = text;
    if (state_->window && state_->window->isOnScreen()) Window::setClipboardText(text);
}

void Stage::setFileDropHandler(std::function<void(const std::string&)> handler) {
    // Called from the next pumpEvents on, since a round under way works with its own copy.
    state_->onFileDrop = std::move(handler);
}

}  // namespace tovin
