// The card and dice tables against the local server: building them, their frames, their memory and trips to them.
#include "LocalServer/LocalServer.h"
#include "Screen/Routes.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/Tables.h"
#include "tools/bench/Visit.h"

namespace tovin::bench {
namespace {

// From the call that opens a table to its first draw list, seated in a room and with the files read before.
const Benchmark kTableScreens("tableScreens", [] {
    Visit visit;
    Figures figures;
    for (const Table& table : kTables) {
        sitAtFourSeats(visit.driver, table);
        std::vector<double> times;
        for (int round = 0; round < 9; ++round) {
            const Node* before = stage().getRunningScene();
            times.push_back(millisecondsOf([&] {
                routes::showTable(table.gameId);
                stage().step(0);
                stage().buildDrawList();
            }));
            if (stage().getRunningScene() == before) throw std::runtime_error("the table did not open");
            visit.driver.frame();
        }
        figures[fmt::format("{}_ms", table.name)] = percentile(times, 50);
        if (&table != &std::end(kTables)[-1]) leaveTable(visit.driver, table);
    }
    return figures;
});

// A minute of a four-player game, from the deal, and into the next when it ends.
Figures tableFrames(const Table& table) {
    Visit visit;
    const server::Room& room = sitAtFourSeats(visit.driver, table);
    getReady(visit.driver, room);
    std::vector<double> times(60 * 60);
    int playing = 0;
    for (double& time : times) {
        time = visit.timeFrame();
        playing += room.isPlaying() ? 1 : 0;
    }
    return {{"median_ms", percentile(times, 50)},
            {"p99_ms", percentile(times, 99)},
            {"playing_share", static_cast<double>(playing) / static_cast<double>(times.size())}};
}

const Benchmark kTienLenFrame("tienLenFrame", [] { return tableFrames(kTables[0]); });
const Benchmark kCountingFrame("countingFrame", [] { return tableFrames(kTables[1]); });
const Benchmark kMauBinhFrame("mauBinhFrame", [] { return tableFrames(kTables[2]); });
const Benchmark kLotoFrame("lotoFrame", [] { return tableFrames(kTables[3]); });
const Benchmark kNgauCaiFrame("ngauCaiFrame", [] { return tableFrames(kTables[4]); });
const Benchmark kNgauRuaFrame("ngauRuaFrame", [] { return tableFrames(kTables[5]); });

// Two minutes at each table in turn on a real window of a virtual desktop, against the bare window on the same
// desktop: the highest peak is the one that counts.
const Benchmark kTableMemory("tableMemory", [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const VirtualDisplay display(1280, 800);
    const double bare = bareWindowPeakMiB();
    Figures figures{{"bare_MiB", bare}};
    for (const Table& table : kTables) {
        figures[fmt::format("{}_above_MiB", table.name)] =
            inOwnProcess([&] {
                Visit visit;
                openGameWindow(1280, 800);
                visit.playAndDraw(60);
                getReady(visit.driver, sitAtFourSeats(visit.driver, table));
                visit.playAndDraw(120 * 60);
                return Figures{{"peak", memoryMiB("VmHWM")}};
            }).at("peak") -
            bare;
    }
    return figures;
});

// Quick joins at each card and dice table in turn, and back to the menu.
const Benchmark kTableTrips("tableTrips", [] {
    Visit visit;
    Figures figures;
    for (int trip = 1; trip <= 200; ++trip) {
        const Table& table = kTables[trip % std::size(kTables)];
        openRoomList(visit.driver, table);
        visit.driver.tap(visit.driver.key("autojoin"));
        visit.driver.waitForScene(table.scene);
        visit.playAndDraw(1);
        leaveTable(visit.driver, table);
        visit.playAndDraw(1);
        if (trip == 10 || trip == 200) figures[fmt::format("after_{}_MiB", trip)] = memoryMiB("VmRSS");
    }
    return figures;
});

}  // namespace
}  // namespace tovin::bench
