// The whole game against the local server: start, frames, screens and memory.
#include <SDL.h>

#include "LocalServer/Race/RaceControls.h"
#include "Network/GlobalService.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Subcommands.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Visit.h"
#include "tools/player/GameDriver.h"

namespace tovin::bench {
namespace {

// Back from a race to the main menu.
void leaveRace(Visit& visit) {
    // Leaving a race has to be confirmed, and it ends in the room list, from which a second step
    // back leads to the menu. Each scene is awaited before the next input, so that no input goes
    // to the old one.
    visit.driver.back();
    visit.driver.tap(Target::picture("UI/okbtn.png"));
    visit.driver.waitForScene("SelectRoomScene");
    visit.driver.back();
    visit.driver.waitForScene("MainMenuScene");
}

// Cleared and shown, and no more.
Figures bareWindow() {
    const double start = millisecondsOf([] {
        // The hint has to be set before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Init(SDL_INIT_VIDEO);
        // The window and the renderer are not released here: kStart runs this in a process of its
        // own, and they go with it. If the setup or the window fails, no renderer comes of it
        // either, so the one check below covers all three calls.
        SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 960, 640, 0), -1, 0);
        if (!renderer) throw std::runtime_error(SDL_GetError());
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        finishFrame(renderer);
    });
    return {{"ms", start}, {"MiB", memoryMiB("VmHWM")}};
}

Figures launch(const TempFolder& folder) {
    // Declared outside the timed part, so that the time holds the construction and the first frame
    // but not the shutdown.
    std::optional<GameDriver> driver;
    return {{"ms", millisecondsOf([&] {
                 driver.emplace(GameOptions{.dataFolder = folder.path()}).frame();
                 draw();
             })}};
}

// The two take turns, so that a busy machine slows both alike.
const Benchmark kStart("start", [] {
    const TempFolder folder;
    // This launch finds an empty data folder, while the later ones find what it left there, so its
    // time is reported apart and kept out of the median.
    const double first = inOwnProcess([&] { return launch(folder); }).at("ms");
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < 15; ++round) {
        game.push_back(inOwnProcess([&] { return launch(folder); }).at("ms"));
        bare.push_back(inOwnProcess(bareWindow).at("ms"));
    }
    return Figures{{"very_first_ms", first},
                   {"game_ms", percentile(game, 50)},
                   {"bare_ms", percentile(bare, 50)},
                   {"ratio", percentile(game, 50) / percentile(bare, 50)}};
});

const Benchmark kLobbyFrame("lobbyFrame", [] {
    Visit visit;
    return timeFrames(visit, 60);
});

const Benchmark kRaceFrame("raceFrame", [] {
    Visit visit;
    visit.driver.enterRace("crazy");
    return timeFrames(visit, 600);
});

// From the call that opens a screen to its first draw list, with the files read before.
const Benchmark kScreens("screens", [] {
    // The map runs through its names in alphabetical order, so each round opens login, menu,
    // modes, race, rooms and tutorial. The mode picker opens on whatever scene is running after
    // the menu was shown, and the tutorial on the one after the room list; a new name may shift
    // this.
    const std::map<std::string, std::function<void()>> screens{
        {"login_ms", [] { routes::showLogin(); }},
        {"menu_ms", [] { routes::showMainMenu(); }},
        {"modes_ms", [] { routes::openRaceModePicker(*stage().getRunningScene()); }},
        {"race_ms", [] { routes::showTable(GameId::ClassicRace); }},
        {"rooms_ms", [] { routes::showRoomList(GameId::ClassicRace); }},
        {"tutorial_ms", [] { routes::openTutorial(*stage().getRunningScene(), 0); }},
    };
    Visit visit;
    visit.driver.enterRace();
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < 9; ++round) {
        for (const auto& [name, open] : screens) {
            // The name comes from a structured binding, and the init capture gives the lambda an
            // ordinary reference to it.
            times[name].push_back(millisecondsOf([&open = open] {
                open();
                // A step of 0 runs the stage once without moving its time on.
                stage().step(0);
                stage().buildDrawList();
            }));
        }
    }
    Figures figures;
    for (const auto& [name, samples] : times) figures[name] = percentile(samples, 50);
    return figures;
});

// Two minutes of a race on a real window of a virtual desktop, against the bare window on the same desktop.
const Benchmark kRaceMemory("raceMemory", [] {
    DesktopVisit desktop;
    desktop.visit.driver.enterRace("crazy");
    // 120 seconds of 60 frames each make 7200 frames.
    desktop.visit.playAndDraw(120 * 60);
    return Figures{{"peak_MiB", memoryMiB("VmHWM")}, {"bare_MiB", desktop.bareMiB}, {"above_MiB", desktop.aboveBare()}};
});

const Benchmark kTrips("trips", [] {
    Visit visit;
    const int me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    Figures figures;
    for (int trip = 1; trip <= 200; ++trip) {
        // The balance is set anew before each race, so that 200 trips cannot run it down.
        server::RaceControls(visit.driver.server().game(), me).setBalance(me, 100'000);
        visit.driver.enterRace();
        visit.playAndDraw(1);
        leaveRace(visit);
        visit.playAndDraw(1);
        // Growth shows as the difference between the two figures, 190 trips apart. VmRSS is what
        // the process holds now; the peak, VmHWM, could not show memory that was given back.
        if (trip == 10 || trip == 200) figures[fmt::format("after_{}_MiB", trip)] = memoryMiB("VmRSS");
    }
    return figures;
});

// With the log written to its file, as in the game.
const Benchmark kRoomList("roomList", [] {
    constexpr int kRooms = 500;
    // Not driven any further, but it keeps the game running while the replies are dispatched.
    const Visit visit;
    Message list(MessageCommand::GameHall, HallSubcommand::AllRooms);
    list.write(kRooms);
    // The number of rooms goes first and then the fields of each room in turn, in the order in
    // which the client reads them.
    for (int id = 1; id <= kRooms; ++id) list.write(1, 0, id, 4, 2, 0, 0, 500, false, "Sunday Derby", "", 5000);
    const TEA cipher(0x0123456789ABCDEF);
    // Encrypted once, outside the timing. Each sample decrypts, imports and dispatches the same
    // 500 rooms into a new message.
    const Bytes ciphertext = cipher.encrypt(list.getBody());

    std::vector<double> times(99);
    for (double& time : times) {
        time = millisecondsOf([&] {
            Message reply;
            reply.importData(cipher.decrypt(ciphertext));
            GlobalService::dispatch(reply);
        });
    }
    // Counted in the manager and not taken from kRooms, so the figure shows what the dispatched
    // replies really left there.
    const auto rooms = static_cast<double>(QNGameHallManager::getInstance()->getRoomList().size());
    return Figures{{"rooms", rooms}, {"median_ms", percentile(times, 50)}};
});

}  // namespace
}  // namespace tovin::bench
