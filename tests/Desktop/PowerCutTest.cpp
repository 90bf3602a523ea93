// The game is killed without warning. TOVIN_KILLS sets how often, for a long run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "Engine/Services/Files.h"
#include "LocalServer/GameServer.h"
#include "Network/Manager/QNProfileManager.h"
#include "Support/KenText.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/player/GameDriver.h"

namespace tovin::test {
namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

constexpr const char* kNamedMark = "named";

// Each launch is a process of its own. Its exit code tells whether `play` went well.
pid_t launch(const fs::path& folder, std::uint64_t seed, const std::function<void(GameDriver&)>& play) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        GameDriver driver({.dataFolder = folder, .seed = seed});
        play(driver);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

int statusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// As whoever the folder remembers, or else as a new guest.
void reachTheMenu(GameDriver& driver) {
    driver.waitUntil([&] { return driver.find(Target::node("MainMenuLayer")) || driver.find(driver.key("notnow")); });
    driver.sleep(3);
    if (driver.find(driver.key("notnow")) && !driver.find(driver.key("email"))) driver.tap(driver.key("notnow"));
    driver.sleep(3);
    if (driver.find(driver.key("email"))) driver.fillInNameForm("Lan");
    driver.sleep(3);
    driver.waitForScene("MainMenuScene");
}

// The server throws for a player who does not.
void raceForEver(GameDriver& driver) {
    reachTheMenu(driver);
    Files::write(Files::getWritablePath() / kNamedMark, "");
    driver.enterRace("crazy");
    for (;;) driver.frame();
}

void checkAccount(GameDriver& driver) {
    reachTheMenu(driver);
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    server::Bank& bank = driver.server().game().hub().bank;
    // A guest who was cut off in the name form keeps the name that the server made up.
    if (fs::exists(Files::getWritablePath() / kNamedMark)) {
        EXPECT_EQ(me->getUsername(), "Lan");
    }
    EXPECT_TRUE(driver.find(Target::text(kenText(bank.balance(me->getUserId())))));
    EXPECT_TRUE(bank.agreesWithLedger());
}

void expectSameCache(const fs::path& folder, const fs::path& whole) {
    for (const auto& entry : fs::recursive_directory_iterator(whole / ".tovins")) {
        const fs::path name = entry.path().lexically_relative(whole);
        if (entry.is_regular_file()) {
            EXPECT_TRUE(Files::read(folder / name) == Files::read(entry.path())) << name;
        }
    }
}

TEST(PowerCut, LeavesSettingsCacheAndLedgerWhole) {
    const TempFolder undisturbed;
    const auto start = Stopwatch::now();
    ASSERT_EQ(statusOf(launch(undisturbed.path(), 1, checkAccount)), 0);
    const auto wayToTheMenu = Stopwatch::now() - start;

    const char* kills = std::getenv("TOVIN_KILLS");
    for (int round = 0; round < (kills ? std::stoi(kills) : 4); ++round) {
        // Every other cut comes during the first launch and its downloads, the rest mostly in the race.
        std::mt19937 random(round);
        const double moment = std::uniform_real_distribution(0.0, round % 2 == 0 ? 1.0 : 6.0)(random);
        SCOPED_TRACE(fmt::format("round {}", round));
        const TempFolder folder;
        const pid_t victim = launch(folder.path(), round, raceForEver);
        std::this_thread::sleep_for(wayToTheMenu * moment);
        kill(victim, SIGKILL);
        ASSERT_EQ(statusOf(victim), SIGKILL);

        ASSERT_EQ(statusOf(launch(folder.path(), round, checkAccount)), 0);
        expectSameCache(folder.path(), undisturbed.path());
        EXPECT_FALSE(fs::exists(folder.path() / "settings.damaged"));
    }
}

}  // namespace
}  // namespace tovin::test
