// A player without a plan, for finding crashes: taps, drags, wheels, types and presses the back key at random.
#pragma once

#include <map>
#include <random>

#include "tools/driver/Driver.h"

namespace tovin {

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

    // Returns how many of the gestures fell to each scene.
    std::map<std::string, int> play(int gestures);

private:
    void gesture();
    void tapWidget();
    // Leaving would be the end of the run.
    void stayInTheGame();
    int below(int count) { return static_cast<int>(random_() % count); }
    Point anywhere() { return {static_cast<float>(below(960)), static_cast<float>(below(640))}; }

    Driver& driver_;
    std::mt19937 random_;
};

}  // namespace tovin
