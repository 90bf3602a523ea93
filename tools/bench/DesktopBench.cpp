// The game on a real window of a virtual desktop, measured from outside against a bare window: memory, CPU and the
// time from launch to the first drawn frame. Without a graphics card Mesa draws in software, as on many laptops.
#include <SDL.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "Engine/Graphics/DrawCounters.h"
#include "FarmPanels/FarmUI.h"
#include "GameLayer/Controls/QNEventMarkerNode.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "tests/Fixtures/TempFolder.h"
#include "tests/Race/DrawnBoard.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/FullFarm.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Tables.h"
#include "tools/player/GameDriver.h"

namespace tovin::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr auto kCpuSpan = 5s;
constexpr auto kLobbyMemoryAt = 15s;
const auto kRaceSpan = std::chrono::seconds(std::getenv("TOVIN_BENCH_QUICK") ? 5 : 60);
constexpr int kLaunches = 9;

enum class Place { Lobby, RoomList, Race };

Stage& stage() {
    return *Stage::getInstance();
}

void tapCentreOf(const Node& node) {
    const Point centre = node.getWorldBox().center();
    stage().beginTouch(0, centre);
    stage().endTouch(0, centre);
}

// Throws the dice and takes a move whenever it is the player's turn, as someone who plays briskly would.
class Player {
public:
    explicit Player(GameDriver& driver)
        : driver_(driver), me_(QNProfileManager::getInstance()->getMyProfile()->getUserId()) {}

    void play() {
        if (++frames_ % 12 != 0) return;
        const server::RaceControls race(driver_.server().game(), me_);
        if (race.playerInTurn() != me_) return;
        if (race.phase() == server::TurnPhase::Throwing) {
            if (const auto dice = driver_.find(Target::node("QNDice"))) tapCentreOf(*dice);
        } else if (race.phase() == server::TurnPhase::Choosing) {
            for (const auto& mark : test::DrawnBoard::all<QNEventMarkerNode>(*test::DrawnBoard().map)) {
                if (mark->getHorse() && mark->getTag() != ContentTag::PathDot && !mark->isFading()) {
                    const Point at = test::DrawnBoard().onScreen(mark->getPosition());
                    stage().beginTouch(0, at);
                    stage().endTouch(0, at);
                    return;
                }
            }
        }
    }

private:
    GameDriver& driver_;
    int me_;
    long frames_ = 0;
};

// The frames of a game that is where it should be, on and on, as the game's own loop draws them.
[[noreturn]] void playOn(GameDriver& driver, bool plays) {
    std::optional<Player> player;
    if (plays) player.emplace(driver);
    for (long frame = 1;; ++frame) {
        const float dt = driver.moveWorldOn();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        stage().step(dt);
        stage().drawFrame();
        if (player) player->play();
        if (std::getenv("TOVIN_BENCH_VERBOSE") && frame % 120 == 0) {
            const auto shown = static_cast<double>(drawCounters.wholeFrames + drawCounters.partFrames);
            fmt::print(stderr, "whole {} part {} share {:.2f} regions {:.1f} calls {:.0f} quads {}\n",
                       drawCounters.wholeFrames, drawCounters.partFrames,
                       drawCounters.pixelsDrawn / (kWidth * kHeight) / shown,
                       static_cast<double>(drawCounters.regions) / shown,
                       static_cast<double>(drawCounters.drawCalls) / shown, stage().buildDrawList().getQuads().size());
        }
    }
}

// The child's whole life: it goes to the place on a real window, says so, and plays on there in real time.
void playAt(Place place, const Signal& arrived) {
    const TempFolder folder;
    GameDriver driver({.dataFolder = folder.path(), .windowSize = {kWidth, kHeight}}, true);
    openGameWindow(kWidth, kHeight);
    driver.enterAsGuest();
    if (place == Place::RoomList) {
        routes::openRaceModePicker(*stage().getRunningScene());
        driver.tap(driver.key("classic"));
        driver.waitFor(Target::picture("UI/Refresh.png"));
    } else if (place == Place::Race) {
        driver.enterRace("crazy");
    }
    arrived.raise();
    playOn(driver, place == Place::Race);
}

struct Watched {
    explicit Watched(Place place) : process([this, place] { playAt(place, arrived); }) {
        if (!arrived.wait(120s)) throw std::runtime_error("the game did not get there");
    }

    Signal arrived;
    Process process;
};

// Its own network, so that the built-in server may take its usual ports without meeting anybody.
void ownLoopback() {
    if (unshare(CLONE_NEWNET) != 0) throw std::runtime_error("cannot give the game a network of its own");
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    request.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    if (socket < 0 || ioctl(socket, SIOCSIFFLAGS, &request) != 0) throw std::runtime_error("no loopback");
    close(socket);
}

// From the fork to the first picture on the screen, for a fresh process of that program.
double launchMs(const VirtualDisplay& display, const std::vector<std::string>& argv, bool ownNetwork) {
    const auto start = std::chrono::steady_clock::now();
    const Process process(
        [ownNetwork] {
            if (ownNetwork) ownLoopback();
        },
        argv);
    while (!display.showsAnything()) {
        if (std::chrono::steady_clock::now() - start > 60s) throw std::runtime_error(argv[0] + " drew nothing");
        std::this_thread::sleep_for(1ms);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Figures launches(const VirtualDisplay& display) {
    const TempFolder folder;
    const std::vector<std::string> game{programFolder() / "tovin", "--size", fmt::format("{}x{}", kWidth, kHeight),
                                        "--data-dir", folder.path()};
    const std::vector<std::string> bare{programFolder() / "tovin-bare-window"};
    // The very first launch makes the data folder, which a player does once.
    const double first = launchMs(display, game, true);
    std::vector<double> gameMs;
    std::vector<double> bareMs;
    for (int round = 0; round < kLaunches; ++round) {
        gameMs.push_back(launchMs(display, game, true));
        bareMs.push_back(launchMs(display, bare, false));
    }
    const double median = percentile(gameMs, 50);
    return {{"very_first_ms", first},
            {"game_ms", median},
            {"bare_ms", percentile(bareMs, 50)},
            {"ratio", median / percentile(bareMs, 50)}};
}

// The bare window runs beside the game the whole time, so that both meet the same machine at the same moment.
class SideBySide {
public:
    explicit SideBySide(const VirtualDisplay& display) : display_(display) { std::this_thread::sleep_for(2s); }

    const VirtualDisplay& display() const { return display_; }
    double bareMiB() const { return bare_->memoryMiB("VmHWM"); }

    // The game's share of a core over the same seconds as the bare window's, and the two side by side.
    Figures cpu(const Process& game) const {
        const double gameBefore = game.cpuSeconds();
        const double bareBefore = bare_->cpuSeconds();
        std::this_thread::sleep_for(kCpuSpan);
        const double gameCpu = game.cpuSeconds() - gameBefore;
        const double bareCpu = bare_->cpuSeconds() - bareBefore;
        const double seconds = std::chrono::duration<double>(kCpuSpan).count();
        return {{"cpu_pct", 100 * gameCpu / seconds},
                {"bare_cpu_pct", 100 * bareCpu / seconds},
                {"cpu_of_bare", gameCpu / bareCpu}};
    }

private:
    const VirtualDisplay& display_;
    std::unique_ptr<Process> bare_ = startBareWindow();
};

template <class Measure>
Figures onDesktop(const Measure& measure) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const VirtualDisplay display(kWidth, kHeight);
    return measure(display);
}

// With TOVIN_BENCH_SHOTS set to a folder, the screen goes there too. The bare window lies under the game.
void keepScreen(const VirtualDisplay& display, const std::string& name) {
    if (const char* folder = std::getenv("TOVIN_BENCH_SHOTS")) display.saveScreen(std::filesystem::path(folder) / name);
}

const Benchmark kLobby("desktopLobby", [] {
    return onDesktop([](const VirtualDisplay& display) {
        const SideBySide bare(display);
        const Watched lobby(Place::Lobby);
        std::this_thread::sleep_for(kLobbyMemoryAt - kCpuSpan);
        Figures figures = bare.cpu(lobby.process);
        keepScreen(display, "lobby.png");
        figures["above_MiB"] = lobby.process.memoryMiB("VmHWM") - bare.bareMiB();
        return figures;
    });
});

const Benchmark kRoomList("desktopRoomList", [] {
    return onDesktop([](const VirtualDisplay& display) {
        const SideBySide bare(display);
        const Watched rooms(Place::RoomList);
        std::this_thread::sleep_for(1s);
        Figures figures = bare.cpu(rooms.process);
        keepScreen(display, "rooms.png");
        return figures;
    });
});

const Benchmark kRace("desktopRace", [] {
    return onDesktop([](const VirtualDisplay& display) {
        const SideBySide bare(display);
        const Watched race(Place::Race);
        std::this_thread::sleep_for(1s);
        Figures figures = bare.cpu(race.process);
        keepScreen(display, "race.png");
        std::this_thread::sleep_for(kRaceSpan);
        keepScreen(display, "race-later.png");
        figures["above_MiB"] = race.process.memoryMiB("VmHWM") - bare.bareMiB();
        return figures;
    });
});

const Benchmark kLaunch("desktopLaunch",
                        [] { return onDesktop([](const VirtualDisplay& display) { return launches(display); }); });

template <class Kind>
Kind* findNode(Node* root) {
    if (!root) return nullptr;
    if (auto* match = dynamic_cast<Kind*>(root)) return match;
    for (const auto& child : root->getChildren()) {
        if (Kind* match = findNode<Kind>(child.get())) return match;
    }
    return nullptr;
}

// A screen of the game and the way to it from a first launch; `plays` has the player throw and move in a race.
struct Screen {
    const char* name;
    void (*reach)(GameDriver& driver);
    bool plays = false;
};

void intoFarm(GameDriver& driver) {
    driver.enterAsGuest();
    buildFullFarm(driver.server(), QNFarmManager::myUserId());
    buildGuardedTargets(driver.server());
    enterFarm(driver);
}

void atTable(GameDriver& driver, const Table& table) {
    driver.enterAsGuest();
    getReady(driver, sitAtFourSeats(driver, table));
}

const Screen kScreens[] = {
    {"login", [](GameDriver& driver) { driver.waitForScene("LoginLayerScene"); }},
    {"lobby", [](GameDriver& driver) { driver.enterAsGuest(); }},
    {"shop",
     [](GameDriver& driver) {
         driver.enterAsGuest();
         routes::showShop();
         driver.waitForScene("ShopScene");
         driver.sleep(2);
     }},
    {"raceWaiting",
     [](GameDriver& driver) {
         driver.enterAsGuest();
         routes::openRaceModePicker(*stage().getRunningScene());
         driver.tap(driver.key("classic"));
         driver.tap(driver.key("autojoin"));
         driver.waitForScene("GameLayerScene");
         if (driver.find(Target::node("TutoTovin"))) driver.tap(Target::picture("UI/close.png"));
         driver.waitFor(driver.key("ready"));
     }},
    {"race",
     [](GameDriver& driver) {
         driver.enterAsGuest();
         driver.enterRace("crazy");
     },
     true},
    {"tienlen", [](GameDriver& driver) { atTable(driver, kTables[0]); }},
    {"counting", [](GameDriver& driver) { atTable(driver, kTables[1]); }},
    {"maubinh", [](GameDriver& driver) { atTable(driver, kTables[2]); }},
    {"loto", [](GameDriver& driver) { atTable(driver, kTables[3]); }},
    {"ngaucai", [](GameDriver& driver) { atTable(driver, kTables[4]); }},
    {"ngaurua", [](GameDriver& driver) { atTable(driver, kTables[5]); }},
    {"farm", intoFarm},
    {"battle",
     [](GameDriver& driver) {
         intoFarm(driver);
         attackWithFourHorses(driver);
     }},
    {"market",
     [](GameDriver& driver) {
         intoFarm(driver);
         findNode<FarmUI>(stage().getRunningScene())->openMarket();
         driver.waitFor(Target::picture("market/board.png"));
         driver.sleep(2);
     }},
};

// Another program on the same desktop, measured as the game is, with TOVIN_BENCH_BESIDE naming it (such as
// /usr/games/pokerth): the figures of a program a player might run instead.
Figures besideProgram(const SideBySide& bare, const char* program) {
    const Process other([] {}, {program});
    std::this_thread::sleep_for(10s);
    Figures figures = bare.cpu(other);
    return {{"beside_cpu_pct", figures["cpu_pct"]}, {"beside_above_MiB", other.memoryMiB("VmHWM") - bare.bareMiB()}};
}

// Where the way from a first launch to the lobby taps, on a window of that size, as the game lays it out.
struct WayToLobby {
    std::vector<std::pair<int, int>> taps;

    static WayToLobby find() {
        const TempFolder folder;
        const auto file = folder.path() / "taps";
        const Signal done;
        const Process finder([&] {
            const TempFolder data;
            GameDriver driver({.dataFolder = data.path(), .windowSize = {kWidth, kHeight}});
            std::ofstream out(file);
            const auto note = [&](Point design) {
                const Size size = stage().getDesignSize();
                out << std::lround(design.x * kWidth / size.width) << ' '
                    << std::lround((size.height - design.y) * kHeight / size.height) << '\n';
            };
            driver.waitForScene("LoginLayerScene");
            const Point notNow = driver.waitFor(driver.key("notnow"))->getWorldBox().center();
            note(notNow);
            driver.tap(notNow);
            for (const char* caption : {"name", "email"}) {
                const Rect box = driver.waitFor(driver.key(caption))->getWorldBox();
                note({box.x + 200, box.center().y});
            }
            note(driver.waitFor(driver.key("ok"))->getWorldBox().center());
            out.close();
            done.raise();
        });
        if (!done.wait(60s)) throw std::runtime_error("the way to the lobby was not found");
        WayToLobby way;
        std::ifstream in(file);
        for (int x = 0, y = 0; in >> x >> y;) way.taps.emplace_back(x, y);
        if (way.taps.size() != 4) throw std::runtime_error("the way to the lobby is not four taps");
        return way;
    }
};

// The shipped game, launched on the desktop in a network of its own: its first screen, and the lobby that a first
// launch reaches by the taps and keys a player gives it.
Figures shippedGame(const SideBySide& bare) {
    const WayToLobby way = WayToLobby::find();
    const TempFolder folder;
    const Process game([] { ownLoopback(); }, {programFolder() / "tovin", "--size",
                                               fmt::format("{}x{}", kWidth, kHeight), "--data-dir", folder.path()});
    std::this_thread::sleep_for(10s);
    Figures figures;
    figures["shipped_login_cpu_pct"] = bare.cpu(game).at("cpu_pct");
    figures["shipped_login_above_MiB"] = game.memoryMiB("VmHWM") - bare.bareMiB();
    keepScreen(bare.display(), "shipped-login.png");
    Hands player(bare.display());
    player.tap(way.taps[0]);
    // The form slides in.
    std::this_thread::sleep_for(3s);
    player.tap(way.taps[1]);
    player.type("Lan");
    player.tap(way.taps[2]);
    player.type("guest@example.com");
    player.tap(way.taps[3]);
    std::this_thread::sleep_for(8s);
    figures["shipped_lobby_cpu_pct"] = bare.cpu(game).at("cpu_pct");
    figures["shipped_lobby_above_MiB"] = game.memoryMiB("VmHWM") - bare.bareMiB();
    keepScreen(bare.display(), "shipped-lobby.png");
    return figures;
}

// Each screen in a game of its own, reached on a real window and then left to play on in real time, with the bare
// window beside it the whole time: the share of a core over five seconds there, and the most memory held by then.
const Benchmark kScreensBench("desktopScreens", [] {
    return onDesktop([](const VirtualDisplay& display) {
        const SideBySide bare(display);
        const char* only = std::getenv("TOVIN_BENCH_SCREENS");
        Figures figures;
        for (const Screen& screen : kScreens) {
            if (only && !std::strstr(only, screen.name)) continue;
            const Signal arrived;
            const Process game([&] {
                const TempFolder folder;
                GameDriver driver({.dataFolder = folder.path(), .windowSize = {kWidth, kHeight}}, true);
                openGameWindow(kWidth, kHeight);
                screen.reach(driver);
                arrived.raise();
                playOn(driver, screen.plays);
            });
            if (!arrived.wait(180s)) throw std::runtime_error(fmt::format("the game did not reach {}", screen.name));
            std::this_thread::sleep_for(2s);
            const Figures cpu = bare.cpu(game);
            keepScreen(display, fmt::format("{}.png", screen.name));
            figures[fmt::format("{}_cpu_pct", screen.name)] = cpu.at("cpu_pct");
            figures[fmt::format("{}_above_MiB", screen.name)] = game.memoryMiB("VmHWM") - bare.bareMiB();
            figures["bare_cpu_pct"] = cpu.at("bare_cpu_pct");
        }
        if (!only || std::strstr(only, "shipped")) figures.merge(shippedGame(bare));
        if (const char* program = std::getenv("TOVIN_BENCH_BESIDE")) figures.merge(besideProgram(bare, program));
        figures["bare_MiB"] = bare.bareMiB();
        return figures;
    });
});

}  // namespace
}  // namespace tovin::bench
