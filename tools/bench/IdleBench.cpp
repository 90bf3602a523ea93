// A game left alone for a long time on a real window of a virtual desktop: a race, the farm and a card table. Every
// few seconds what the window shows is held against the same frame drawn whole, so that a part of the picture that
// the partial redraws left stale or garbled would show as pixels that differ; memory is read at the start and the end.
#include <SDL.h>

#include <thread>

#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Services/Files.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/FullFarm.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Tables.h"
#include "tools/bench/WindowPixels.h"
#include "tools/player/GameDriver.h"

namespace tovin::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr auto kBetweenChecks = 10s;
// A channel that differs by more than this is a pixel that differs; filtering and rounding stay well below it.
constexpr int kChannelSlack = 48;

Stage& stage() {
    return *Stage::getInstance();
}

// TOVIN_BENCH_IDLE_MINUTES long, half a minute by default.
std::chrono::seconds idleSpan() {
    const char* minutes = std::getenv("TOVIN_BENCH_IDLE_MINUTES");
    return std::chrono::seconds(minutes ? std::lround(60 * std::atof(minutes)) : 30);
}

// The share of pixels, in percent, that are not alike in the two.
double differingPercent(const Picture& shown, const Picture& whole) {
    if (shown.width != whole.width || shown.height != whole.height) return 100;
    long differing = 0;
    for (std::size_t index = 0; index < shown.pixels.size(); ++index) {
        const std::uint32_t a = shown.pixels[index];
        const std::uint32_t b = whole.pixels[index];
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
                kChannelSlack) {
                ++differing;
                break;
            }
        }
    }
    return 100.0 * static_cast<double>(differing) / static_cast<double>(shown.pixels.size());
}

// Each check draws one frame whole, which the next frame shown builds on again in part.
struct Checks {
    int count = 0;
    double worstPercent = 0;

    void take(const TempFolder& folder, const char* shots, const std::string& place) {
        const Picture shown = gameWindowPicture(kWidth, kHeight);
        const auto file = folder.path() / "whole.png";
        if (!stage().saveScreenshot(file)) throw std::runtime_error("cannot draw the frame whole");
        const auto bytes = Files::read(file);
        const auto whole = bytes ? Picture::decode(*bytes) : std::nullopt;
        if (!whole) throw std::runtime_error("the frame drawn whole is no picture");
        const double percent = differingPercent(shown, *whole);
        if (++count > 1 && percent <= worstPercent) return;
        worstPercent = percent;
        if (!shots) return;
        Files::write(std::filesystem::path(shots) / fmt::format("idle-{}-worst-shown.png", place), shown.toPng());
        Files::write(std::filesystem::path(shots) / fmt::format("idle-{}-worst-whole.png", place), whole->toPng());
    }
};

Figures idleAt(const std::string& place, void (*reach)(GameDriver&)) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const VirtualDisplay display(kWidth, kHeight);
    const TempFolder folder;
    GameDriver driver({.dataFolder = folder.path(), .windowSize = {kWidth, kHeight}}, true);
    openGameWindow(kWidth, kHeight);
    reach(driver);
    const char* shots = std::getenv("TOVIN_BENCH_SHOTS");
    Figures figures{{"start_MiB", memoryMiB("VmRSS")}};
    const DrawCounters before = drawCounters;
    Checks checks;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + idleSpan();
    auto nextCheck = start + kBetweenChecks;
    auto nextShot = start;
    long frames = 0;
    for (auto now = start; now < end; now = std::chrono::steady_clock::now()) {
        stage().step(driver.moveWorldOn());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Only a frame just shown is what the window holds.
        if (stage().drawFrame() && now >= nextCheck) {
            checks.take(folder, shots, place);
            nextCheck = now + kBetweenChecks;
        }
        if (shots && now >= nextShot) {
            display.saveScreen(std::filesystem::path(shots) /
                               fmt::format("idle-{}-{:03}.png", place,
                                           std::chrono::duration_cast<std::chrono::minutes>(now - start).count()));
            nextShot += 1min;
        }
        ++frames;
        std::this_thread::sleep_until(now + kFrame);
    }
    figures["end_MiB"] = memoryMiB("VmRSS");
    figures["peak_MiB"] = memoryMiB("VmHWM");
    figures["minutes"] = std::chrono::duration<double>(idleSpan()).count() / 60;
    figures["frames"] = static_cast<double>(frames);
    figures["whole_frames"] = static_cast<double>(drawCounters.wholeFrames - before.wholeFrames);
    figures["part_frames"] = static_cast<double>(drawCounters.partFrames - before.partFrames);
    figures["checks"] = checks.count;
    figures["worst_differing_pct"] = checks.worstPercent;
    return figures;
}

const Benchmark kRace("desktopIdleRace", [] {
    return idleAt("race", [](GameDriver& driver) {
        driver.enterAsGuest();
        driver.enterRace("classic");
    });
});

const Benchmark kFarm("desktopIdleFarm", [] {
    return idleAt("farm", [](GameDriver& driver) {
        driver.enterAsGuest();
        buildFullFarm(driver.server(), QNFarmManager::myUserId());
        enterFarm(driver);
    });
});

const Benchmark kTable("desktopIdleTable", [] {
    return idleAt("table", [](GameDriver& driver) {
        driver.enterAsGuest();
        getReady(driver, sitAtFourSeats(driver, kTables[0]));
    });
});

}  // namespace
}  // namespace tovin::bench
