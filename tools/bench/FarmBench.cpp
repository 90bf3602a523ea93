// The farm against the local server, fully built: its frames at rest and in a battle, the way in, its memory and its
// CPU on a real window, and trips between the lobby and the farm.
#include <thread>

#include "Engine/Graphics/DrawCounters.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/HorseAttack.h"
#include "Network/Farm/QNFarmManager.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/FullFarm.h"
#include "tools/driver/Sight.h"

namespace tovin::bench {
namespace {

using namespace std::chrono_literals;

Figures prefixed(const std::string& prefix, const Figures& figures) {
    Figures renamed;
    for (const auto& [name, value] : figures) renamed[prefix + name] = value;
    return renamed;
}

int guardsOn(const FarmMatrix& grid) {
    return static_cast<int>(std::ranges::count_if(grid.getItems(), [](const Ref<FarmItem>& item) {
        const auto* tower = dynamic_cast<const DefenderBase*>(item.get());
        return tower && tower->hasGuard();
    }));
}

// With TOVIN_BENCH_SHOTS set to a folder, what the farm showed goes there.
void keepShot(GameDriver& driver, const std::string& name) {
    if (const char* folder = std::getenv("TOVIN_BENCH_SHOTS")) driver.shot(std::filesystem::path(folder) / name);
}

bool anyHorseStands(const FarmMatrix& grid) {
    return std::ranges::any_of(grid.getAllAttackHorse(), [](const auto& horse) { return horse->getHP() > 0; });
}

// A minute on the own farm, then a minute of four horses against the two guards of a target's farm built alike.
const Benchmark kFarmFrame("farmFrame", [] {
    Visit visit;
    const FullFarm own = buildFullFarm(visit.driver.server(), QNFarmManager::myUserId());
    buildGuardedTargets(visit.driver.server());
    enterFarm(visit.driver);
    keepShot(visit.driver, "farm.png");
    Figures figures = prefixed("own_", timeFrames(visit, 60));
    figures["fields"] = own.fields;
    figures["cells_left"] = own.cellsLeft;

    const FarmMatrix& grid = attackWithFourHorses(visit.driver);
    figures["target_items"] = static_cast<double>(grid.getItems().size());
    figures["guards"] = guardsOn(grid);
    std::vector<double> times(60 * 60);
    int fighting = 0;
    for (double& time : times) {
        time = visit.timeFrame();
        fighting += anyHorseStands(grid) && !grid.getEndBattle() ? 1 : 0;
        if (&time == &times[10 * 60]) keepShot(visit.driver, "farm-battle.png");
    }
    keepShot(visit.driver, "farm-battle-later.png");
    figures["battle_median_ms"] = percentile(times, 50);
    figures["battle_p99_ms"] = percentile(times, 99);
    figures["fighting_share"] = static_cast<double>(fighting) / static_cast<double>(times.size());
    return figures;
});

// From the tap on the lobby's farm building to the end of the first frame that shows the whole farm, in real time
// and drawing every frame, as the game does.
double entryMs(GameDriver& driver) {
    const auto start = std::chrono::steady_clock::now();
    driver.tap(Target::picture("UI/market.png"));
    std::string last;
    for (bool drawn = false; !drawn;) {
        stage().step(driver.moveWorldOn());
        drawn = farmIsDrawn();
        if (std::getenv("TOVIN_BENCH_VERBOSE")) {
            const auto* scene = stage().getRunningScene();
            std::string now = scene ? classNameOf(*scene) : "none";
            now += " " + entryState();
            if (now != last)
                fmt::print(stderr, "{:.0f} {}\n",
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                           now);
            last = now;
        }
        draw();
        if (std::chrono::steady_clock::now() - start > 30s) throw std::runtime_error("the farm did not open");
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const Benchmark kFarmEnter("farmEnter", [] {
    const TempFolder folder;
    GameDriver driver({.dataFolder = folder.path()}, true);
    driver.enterAsGuest();
    buildFullFarm(driver.server(), QNFarmManager::myUserId());
    enterFarm(driver);
    leaveFarm(driver);
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        // A while in the lobby, which has had its say to the server by then.
        driver.sleep(3);
        times.push_back(entryMs(driver));
        leaveFarm(driver);
    }
    return Figures{{"warm_ms", percentile(times, 50)}, {"slowest_ms", percentile(times, 100)}};
});

const Benchmark kFarmTrips("farmTrips", [] {
    Visit visit;
    buildFullFarm(visit.driver.server(), QNFarmManager::myUserId());
    Figures figures;
    for (int trip = 1; trip <= 100; ++trip) {
        enterFarm(visit.driver);
        visit.playAndDraw(1);
        leaveFarm(visit.driver);
        visit.playAndDraw(1);
        if (std::getenv("TOVIN_BENCH_VERBOSE")) fmt::print(stderr, "trip {}: {:.1f} MiB\n", trip, memoryMiB("VmRSS"));
        if (trip == 10 || trip == 20 || trip == 100) figures[fmt::format("after_{}_MiB", trip)] = memoryMiB("VmRSS");
    }
    return figures;
});

// A minute on the own farm and a minute of a battle on a real window of a virtual desktop, against the bare window
// on the same desktop.
const Benchmark kFarmMemory("farmMemory", [] {
    DesktopVisit desktop;
    Visit& visit = desktop.visit;
    const auto tell = [&](const char* where) {
        if (std::getenv("TOVIN_BENCH_VERBOSE"))
            fmt::print(stderr, "{}: {:.1f} MiB above\n", where, desktop.aboveBare());
    };
    tell("lobby");
    if (!std::getenv("TOVIN_BENCH_PLAIN_FARM")) buildFullFarm(visit.driver.server(), QNFarmManager::myUserId());
    buildGuardedTargets(visit.driver.server());
    enterFarm(visit.driver);
    tell("entered");
    visit.playAndDraw(60 * 60);
    tell("a minute on");
    const double own = desktop.aboveBare();
    attackWithFourHorses(visit.driver);
    visit.playAndDraw(60 * 60);
    return Figures{{"bare_MiB", desktop.bareMiB}, {"own_above_MiB", own}, {"battle_above_MiB", desktop.aboveBare()}};
});

// The own farm on a real window in real time while nothing is done on it, with the bare window beside it the whole
// time, so that both meet the same machine.
const Benchmark kDesktopFarm("desktopFarm", [] {
    const VirtualDisplay display = quietDisplay(1280, 800);
    const auto bare = startBareWindow();
    std::this_thread::sleep_for(2s);
    const Signal arrived;
    const Process game([&arrived] {
        const TempFolder folder;
        GameDriver driver({.dataFolder = folder.path(), .windowSize = {1280, 800}}, true);
        openGameWindow(1280, 800);
        driver.enterAsGuest();
        buildFullFarm(driver.server(), QNFarmManager::myUserId());
        enterFarm(driver);
        arrived.raise();
        for (long frame = 1;; ++frame) {
            const float dt = driver.moveWorldOn();
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            stage().step(dt);
            stage().drawFrame();
            if (std::getenv("TOVIN_BENCH_VERBOSE") && frame % 120 == 0) {
                const double shown = static_cast<double>(drawCounters.wholeFrames + drawCounters.partFrames);
                fmt::print(stderr, "frames {} whole {} part {} share {:.2f}\n", frame, drawCounters.wholeFrames,
                           drawCounters.partFrames, drawCounters.pixelsDrawn / (1280 * 800) / shown);
            }
        }
    });
    if (!arrived.wait(180s)) throw std::runtime_error("the game did not reach the farm");
    std::this_thread::sleep_for(2s);
    const double gameBefore = game.cpuSeconds();
    const double bareBefore = bare->cpuSeconds();
    std::this_thread::sleep_for(5s);
    const double gameCpu = game.cpuSeconds() - gameBefore;
    const double bareCpu = bare->cpuSeconds() - bareBefore;
    if (const char* folder = std::getenv("TOVIN_BENCH_SHOTS"))
        display.saveScreen(std::filesystem::path(folder) / "farm.png");
    return Figures{{"cpu_pct", 100 * gameCpu / 5},
                   {"bare_cpu_pct", 100 * bareCpu / 5},
                   {"cpu_of_bare", gameCpu / bareCpu},
                   {"above_MiB", game.memoryMiB("VmHWM") - bare->memoryMiB("VmHWM")}};
});

}  // namespace
}  // namespace tovin::bench
