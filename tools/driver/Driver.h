// Plays whatever runs on the stage as a player would: it moves time on, looks, taps and types.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"
#include "tools/driver/Sight.h"

namespace tovin {

// What a step that did not succeed throws.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // For playing against a server in another process, which a stepped clock would outrun.
    bool realTime = false;
    Size windowSize{960, 640};
    // In game seconds: how long a step may take.
    float patience = 30;
};

// It holds the stepped clock, so it is made before, and outlives, whatever keeps time. It shuts the stage down.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Runs in every frame, between the clock's step and the stage's: the place to poll a server.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    void setKeyLookup(std::function<std::string(const std::string& key)> lookUp) { lookUpKey_ = std::move(lookUp); }
    // The text of a language key. Of a text with printf fields, the longest stretch between them.
    Target key(const std::string& key) const;

    // Fails once packaged content was found missing, unless TOVIN_ALLOW_MISSING is set to look at unfinished work.
    void frame();
    // The part of a frame that comes before the stage's step. Returns the seconds that passed.
    float moveWorldOn();
    void sleep(float seconds);
    // `what` completes "gave up waiting for ...".
    void waitUntil(const std::function<bool()>& done, const std::string& what = "a condition");
    void waitForScene(const std::string& className);
    Ref<Node> waitFor(const Target& target);
    void waitUntilGone(const Target& target);
    // The topmost match that is in sight now, or null.
    Ref<Node> find(const Target& target) const;

    // Waits until a touch at the centre of a match reaches it, rather than something that covers it.
    void tap(const Target& target);
    void tap(Point location);
    // The finger rests before it lifts, so nothing is flung.
    void drag(Point from, Point to);
    void wheel(Point location, float notches);
    // These wait until an edit box has the keyboard.
    void type(const std::string& text);
    void press(Key key);
    void back();

    // Without a display. shot() does it when needed.
    void openWindow();
    void shot(const std::filesystem::path& png);

private:
    bool keepTrying(const std::function<bool()>& attempt, int framesBetween);
    [[noreturn]] void giveUp(const std::string& what) const;
    float passTime();
    void waitForKeyboard();

    DriverOptions options_;
    std::optional<SteppedClock> clock_;
    std::function<void()> frameHook_;
    std::function<std::string(const std::string&)> lookUpKey_;
    Clock::Duration lastFrame_;
    long frames_ = 0;
    bool hasWindow_ = false;
};

}  // namespace tovin
