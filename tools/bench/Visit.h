// A guest of the whole game against the local server, as the benchmarks play it.
#pragma once

#include <SDL.h>

#include "Screen/MainScene.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/Measure.h"
#include "tools/player/GameDriver.h"

namespace tovin::bench {

constexpr float kFrameSeconds = 1.0F / 60;

inline Stage& stage() {
    return *Stage::getInstance();
}

inline void draw() {
    stage().drawFrame();
    finishFrame(SDL_GetRenderer(SDL_GL_GetCurrentWindow()));
}

// A guest in the main menu.
struct Visit {
    Visit() { driver.enterAsGuest(); }

    // A frame as the driver plays it, but with the client's share of it timed.
    double timeFrame() {
        driver.moveWorldOn();
        return millisecondsOf([] {
            stage().step(kFrameSeconds);
            stage().buildDrawList();
        });
    }

    void playAndDraw(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            driver.frame();
            if (frame % 10 == 0) draw();
        }
    }

    TempFolder folder;
    GameDriver driver{{.dataFolder = folder.path()}};
};

// A virtual desktop on which the game runs without sound.
inline VirtualDisplay quietDisplay(int width, int height) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return VirtualDisplay(width, height);
}

// A guest in the main menu on a real window of a virtual desktop, and the most that the bare window held there.
struct DesktopVisit {
    DesktopVisit() {
        openGameWindow(1280, 800);
        visit.playAndDraw(60);
    }
    double aboveBare() const { return memoryMiB("VmHWM") - bareMiB; }

    VirtualDisplay display = quietDisplay(1280, 800);
    double bareMiB = bareWindowPeakMiB();
    Visit visit;
};

// The median and the 99th percentile of the frames of so many seconds.
inline Figures timeFrames(Visit& visit, int seconds) {
    std::vector<double> times(static_cast<std::size_t>(seconds) * 60);
    for (double& time : times) time = visit.timeFrame();
    return {{"median_ms", percentile(times, 50)}, {"p99_ms", percentile(times, 99)}};
}

}  // namespace tovin::bench
