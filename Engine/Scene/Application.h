// What the engine tells the program that runs on it.
#pragma once

namespace tovin {

class Application {
public:
    virtual ~Application() = default;

    // The window is open; this is the moment to run the first scene.
    virtual void applicationDidFinishLaunching() = 0;
    // The window was minimised, or restored.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace tovin
