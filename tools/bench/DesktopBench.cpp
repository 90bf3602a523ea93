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
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/MapFarm.h"
#include "FarmWorld/QNButtonFarm.h"
#include "GameLayer/Controls/QNEventMarkerNode.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/DialogLayer.h"
#include "Screen/Routes.h"
#include "tests/Fixtures/TempFolder.h"
#include "tests/Race/DrawnBoard.h"
#include "tools/bench/Desktop.h"
#include "tools/bench/FullFarm.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Tables.h"
#include "tools/bench/Way.h"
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

bool isRunning(const char* sceneClass) {
    const Scene* scene = stage().getRunningScene();
    return scene && classNameOf(*scene) == sceneClass;
}

// From the launch to the lobby: a new guest through the login screen and the name form, a known one by itself.
void wayToLobby(GameDriver& driver, Way& way) {
    driver.waitUntil([] { return isRunning("LoginLayerScene") || isRunning("MainMenuScene"); },
                     "the login screen or the lobby");
    if (isRunning("LoginLayerScene")) {
        // The form slides in.
        way.tap(driver.key("notnow"), 3);
        way.fillIn("name", "Lan");
        way.fillIn("email", "guest@example.com");
        way.tap(driver.key("ok"));
        driver.waitForScene("MainMenuScene");
    }
    way.pause(7);
    // What the lobby greets a guest with on the day: the daily task, a gift. Each is put away as a player would.
    for (int shown = 0; shown < 3 && findNode<DialogLayer>(stage().getRunningScene()); ++shown) {
        for (const char* button : {"UI/cancelbtn.png", "UI/close.png", "UI/okbtn.png"}) {
            if (driver.find(Target::picture(button))) {
                way.tap(Target::picture(button), 2);
                break;
            }
        }
    }
}

void wayToRaceRoom(GameDriver& driver, Way& way) {
    wayToLobby(driver, way);
    way.tap(Target::picture("UI/play.png"), 2);
    way.tap(driver.key("classic"), 3);
    way.tap(driver.key("autojoin"));
    driver.waitForScene("GameLayerScene");
    way.pause(5);
    if (driver.find(Target::node("TutoTovin"))) way.tap(Target::picture("UI/close.png"), 2);
    driver.waitFor(driver.key("ready"));
}

void wayToOwnFarm(GameDriver& driver, Way& way) {
    wayToLobby(driver, way);
    enterFarm(driver, &way);
}

// The middle of what a farm sign's picture shows: the shown point of its box nearest the middle of them all, well
// inside the board however it sways. Beside the board the field behind it would take the tap.
Point boardOf(QNButtonFarm& sign) {
    constexpr float kStep = 4;
    std::vector<Point> shown;
    const Size size = sign.getContentSize();
    for (float x = kStep / 2; x < size.width; x += kStep) {
        for (float y = kStep / 2; y < size.height; y += kStep) {
            const Point world = sign.convertToWorldSpace({x, y});
            if (FarmMatrix::showsAt(sign, sign.getParent()->convertToNodeSpace(world))) shown.push_back(world);
        }
    }
    if (shown.empty()) throw std::runtime_error("the sign shows nothing");
    Point sum;
    for (const Point point : shown) sum = sum + point;
    const Point middle{sum.x / static_cast<float>(shown.size()), sum.y / static_cast<float>(shown.size())};
    return *std::ranges::min_element(shown, {}, [&](Point point) { return point.distanceTo(middle); });
}

// On the full farm a field stands in front of the market's sign; the tap lands on the sign's board over it.
void wayToMarket(GameDriver& driver, Way& way) {
    wayToOwnFarm(driver, way);
    auto* map = findNode<MapFarm>(stage().getRunningScene());
    QNButtonFarm* sign = map ? map->getButton(MapFarm::MapButton::Market) : nullptr;
    if (!sign) throw std::runtime_error("the farm has no market sign");
    way.tapAt(boardOf(*sign));
    driver.waitFor(Target::picture("market/board.png"));
    driver.waitUntilGone(Target::node("Waiting"));
    // Its cells' pictures arrive.
    way.pause(4);
}

// A screen of the shipped game, and the way to it that its taps and keys take. On the farm's screens the guest is
// the one whose farm was laid out, and the way begins in a copy of that data folder.
struct ShippedScreen {
    const char* name;
    void (*lead)(GameDriver& driver, Way& way);
    bool onFullFarm = false;
};

const ShippedScreen kShippedScreens[] = {
    {"lobby", wayToLobby},
    {"shop",
     [](GameDriver& driver, Way& way) {
         wayToLobby(driver, way);
         way.tap(Target::picture("UI/shop.png"));
         driver.waitForScene("ShopScene");
         way.pause(4);
     }},
    {"raceWaiting", wayToRaceRoom},
    // Nobody throws for the guest: the server throws and moves for a player whose time runs out.
    {"race",
     [](GameDriver& driver, Way& way) {
         wayToRaceRoom(driver, way);
         way.tap(driver.key("ready"));
         driver.waitFor(Target::picture("UI/dicebase.png"));
         way.pause(3);
     }},
    // Quick join seats the guest at a table of computer players. The guest starts the game where the room is theirs,
    // and says Ready where it is not.
    {"tienlen",
     [](GameDriver& driver, Way& way) {
         wayToLobby(driver, way);
         way.tap(Target::picture("UI/mini.png"), 2);
         way.tap(driver.key("tlmn"), 2);
         driver.waitFor(Target::picture("UI/Refresh.png"));
         way.tap(driver.key("autojoin"));
         driver.waitForScene("TienLenScene");
         way.pause(4);
         driver.waitUntil([&] { return driver.find(driver.key("ready")) || driver.find(driver.key("start")); },
                          "the ready or start button");
         way.tap(driver.find(driver.key("ready")) ? driver.key("ready") : driver.key("start"), 4);
     }},
    {"farm", wayToOwnFarm, true},
    {"battle",
     [](GameDriver& driver, Way& way) {
         wayToOwnFarm(driver, way);
         attackWithFourHorses(driver, &way);
         way.pause(3);
     },
     true},
    {"market", wayToMarket, true},
};

// The way to a screen, found by a headless copy of the game that starts from a copy of the same data folder.
void findWay(const std::filesystem::path& data, const ShippedScreen& screen, const std::filesystem::path& file) {
    const Signal done;
    const Process finder([&] {
        // In real time, so that the day that the game and its server see is the shipped game's.
        GameDriver driver({.dataFolder = data, .windowSize = {kWidth, kHeight}}, true);
        Way way(driver, {kWidth, kHeight});
        screen.lead(driver, way);
        way.save(file);
        done.raise();
    });
    if (!done.wait(180s)) throw std::runtime_error(fmt::format("the way to {} was not found", screen.name));
}

// The guest of a first launch, with the full farm laid out for them and the farm's introduction seen. The server
// makes the computer players' farms afresh at each start, so the shipped game's battle is against one of those.
void layOutFullFarm(const std::filesystem::path& data) {
    const Signal done;
    const Process layer([&] {
        GameDriver driver({.dataFolder = data, .windowSize = {kWidth, kHeight}}, true);
        driver.enterAsGuest();
        // In a transaction of the server's own, which writes the farm as a request would.
        driver.server().game().perform([&] { buildFullFarm(driver.server(), QNFarmManager::myUserId()); });
        QNSettingFarm::getInstance()->checkFlag(FarmFlag::IntroSeen, true);
        QNSettingFarm::getInstance()->checkFlag(FarmFlag::TutorialFinished, true);
        // Every change is committed when its call returns, so the folder is whole however the process ends.
        done.raise();
    });
    if (!done.wait(180s)) throw std::runtime_error("the full farm was not laid out");
}

// With TOVIN_BENCH_SMAPS set to a folder, what each process held at the moment of measuring goes there, by mapping.
void keepMappings(const Process& process, const std::string& name) {
    if (const char* folder = std::getenv("TOVIN_BENCH_SMAPS")) {
        std::ofstream(std::filesystem::path(folder) / (name + ".smaps"))
            << std::ifstream(fmt::format("/proc/{}/smaps", process.id())).rdbuf();
    }
}

// The game as it is shipped, or another build of it beside the bench, such as the one before a change.
std::filesystem::path shippedProgram() {
    const char* name = std::getenv("TOVIN_BENCH_GAME");
    return programFolder() / (name ? name : "tovin");
}

// The shipped game, launched on the desktop in a network of its own and led to each screen by the taps and keys
// that a player gives it. The first launch is measured on its first screen too. TOVIN_BENCH_SHIPPED picks screens.
Figures shippedGame(const SideBySide& bare) {
    const char* only = std::getenv("TOVIN_BENCH_SHIPPED");
    const TempFolder fullFarm;
    bool laidOut = false;
    Figures figures;
    for (const ShippedScreen& screen : kShippedScreens) {
        if (only && !std::strstr(only, screen.name)) continue;
        if (screen.onFullFarm && !std::exchange(laidOut, true)) layOutFullFarm(fullFarm.path());
        const TempFolder finderData;
        const TempFolder gameData;
        if (screen.onFullFarm) {
            std::filesystem::copy(fullFarm.path(), finderData.path(), std::filesystem::copy_options::recursive);
            std::filesystem::copy(fullFarm.path(), gameData.path(), std::filesystem::copy_options::recursive);
        }
        const auto way = finderData.path() / "way";
        findWay(finderData.path(), screen, way);
        const Process game([] { ownLoopback(); }, {shippedProgram(), "--size", fmt::format("{}x{}", kWidth, kHeight),
                                                   "--data-dir", gameData.path()});
        std::this_thread::sleep_for(10s);
        if (std::string_view(screen.name) == "lobby") {
            figures["shipped_login_cpu_pct"] = bare.cpu(game).at("cpu_pct");
            figures["shipped_login_above_MiB"] = game.memoryMiB("VmHWM") - bare.bareMiB();
            keepScreen(bare.display(), "shipped-login.png");
            keepMappings(game, "shipped-login");
        }
        Hands player(bare.display());
        Way::walk(way, player);
        std::this_thread::sleep_for(2s);
        figures[fmt::format("shipped_{}_cpu_pct", screen.name)] = bare.cpu(game).at("cpu_pct");
        figures[fmt::format("shipped_{}_above_MiB", screen.name)] = game.memoryMiB("VmHWM") - bare.bareMiB();
        keepScreen(bare.display(), fmt::format("shipped-{}.png", screen.name));
        keepMappings(game, fmt::format("shipped-{}", screen.name));
    }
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
            keepMappings(game, screen.name);
        }
        if (!only || std::strstr(only, "shipped")) figures.merge(shippedGame(bare));
        if (const char* program = std::getenv("TOVIN_BENCH_BESIDE")) figures.merge(besideProgram(bare, program));
        figures["bare_MiB"] = bare.bareMiB();
        return figures;
    });
});

}  // namespace
}  // namespace tovin::bench
