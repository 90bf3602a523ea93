// The object that the engine calls at launch, and when the game goes to the background and comes back.
#pragma once

#include "Engine/Scene/Application.h"

namespace tovin {

class GameApplication : public Application {
public:
    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Ends the client's threads and lets go of what it has on the stage.
    static void shutdown();

    bool hasLaunched() const { return launched_; }

private:
    bool launched_ = false;
};

}  // namespace tovin
