// How other threads hand their results to the main thread, which owns all game state.
#pragma once

#include <functional>

namespace tovin {

class MainThread {
public:
    // From any thread. Tasks run in the order posted.
    static void post(std::function<void()> task);
    // Runs what was posted so far; what those tasks post waits for the next call. The main loop calls it every frame.
    static void runPosted();
    // Drops what was posted without running it, for the end of the program.
    static void discardPosted();
};

// Marks work under way on another thread, from before it is handed over until its result is posted.
// A stepped run waits for all such work between two frames, which makes it repeatable.
class BackgroundJob {
public:
    BackgroundJob();
    BackgroundJob(const BackgroundJob& other);
    BackgroundJob& operator=(const BackgroundJob&) = default;
    ~BackgroundJob();

    static void waitUntilNone();
};

}  // namespace tovin
