// A way through the game from its launch, found in a headless copy of it and then walked in the shipped game by the
// X server's test extension, as a player's hands would: where each tap lands on the window, what is typed, and how
// long the game is given before the next step.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/player/GameDriver.h"

namespace tovin::bench {

class Hands;

class Way {
public:
    // Taps and keys are given to `driver` as they are noted. `window` is the window's size in pixels.
    Way(GameDriver& driver, std::pair<int, int> window) : driver_(&driver), window_(window) {}

    // Waits for the target, taps the middle of what is in sight of it, then gives the game `settle` seconds.
    void tap(const Target& target, float settle = 1);
    // At a point of the design, as the stage's touches take it.
    void tapAt(Point design, float settle = 1);
    // Into the field to the right of a caption, then Return.
    void fillIn(const std::string& caption, const std::string& text);
    // Gives the game time, as a player who waits for a screen to come.
    void pause(float seconds);

    void save(const std::filesystem::path& file) const;
    // The steps of a saved way, walked in real time on the display of `hands`.
    static void walk(const std::filesystem::path& file, Hands& hands);

private:
    struct Step {
        std::string kind;
        int x = 0;
        int y = 0;
        float settle = 0;
        std::string text;
    };

    std::pair<int, int> onWindow(Point design) const;

    GameDriver* driver_;
    std::pair<int, int> window_;
    std::vector<Step> steps_;
};

}  // namespace tovin::bench
