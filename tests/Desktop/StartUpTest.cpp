// What a player meets when the game cannot start as usual: the usual ports taken, the data folder unusable, the
// built-in server's accounts damaged.
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "Host/Desktop/DataFolder.h"
#include "LocalServer/GameServer.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/player/GameDriver.h"

namespace tovin::test {
namespace {

using testing::HasSubstr;

struct Shown {
    MessageKind kind;
    std::string sentence;
};

// Keeps what the game would have shown in a window.
struct Windows {
    // The returned function holds a pointer to this object, so a Windows must stay in place and
    // outlive the options or driver that was given it. Calls are kept in order, which lets a test
    // check both how many there were and what each said.
    std::function<void(MessageKind, const std::string&)> show() {
        return [this](MessageKind kind, const std::string& sentence) { shown.push_back({kind, sentence}); };
    }
    std::vector<Shown> shown;
};

TEST(StartUp, PortsThatAnotherProgramHoldsGiveTheGameFreeOnesWhichTheLogNames) {
    const TempFolder otherData;
    const TempFolder data;
    // Port 0 leaves the choice of a free port to the system, so the test reads the real numbers
    // back through gamePort() and webPort().
    server::LocalServer other({.dataFolder = otherData.path(), .gamePort = 0, .webPort = 0});
    const LogCapture log;
    // Asks for exactly the two ports that the other server is holding at this moment.
    GameDriver driver({.dataFolder = data.path(), .gamePort = other.gamePort(), .webPort = other.webPort()});
    driver.enterAsGuest();
    driver.enterRace();

    const server::LocalServer& own = driver.server();
    EXPECT_NE(own.gamePort(), other.gamePort());
    EXPECT_NE(own.webPort(), other.webPort());
    EXPECT_TRUE(log.holds(
        fmt::format("game port {} is taken, so the built-in server took {}", other.gamePort(), own.gamePort())));
    EXPECT_TRUE(
        log.holds(fmt::format("web port {} is taken, so the built-in server took {}", other.webPort(), own.webPort())));
    // The guest must have signed in at the driver's own server. Had the game joined whoever
    // answered on the port it asked for, the guest would turn up here.
    EXPECT_TRUE(other.game().hub().clients.signedIn().empty());
}

TEST(StartUp, ADamagedDatabaseIsToldInAWindowAndTheGameGoesOnWithANewOne) {
    const TempFolder data;
    // The file has to be there before the driver is built, because the driver's server opens its
    // database while starting.
    data.write("server/server.db", std::string(4096, 'x'));
    Windows windows;
    // Captures no more than the driver's start, since the terminal text is compared whole below
    // and a stray line would break the match.
    testing::internal::CaptureStderr();
    GameDriver driver({.dataFolder = data.path(), .showInWindow = windows.show()});
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string aside = driver.server().setAsideDatabase();
    ASSERT_EQ(windows.shown.size(), 1U);
    EXPECT_EQ(windows.shown[0].kind, MessageKind::Warning);
    EXPECT_THAT(windows.shown[0].sentence, HasSubstr(aside));
    EXPECT_THAT(windows.shown[0].sentence, HasSubstr("new ones begin"));
    EXPECT_EQ(terminal, "tovin: " + windows.shown[0].sentence + "\n");
    // Entering after the warning shows that the new database takes accounts.
    driver.enterAsGuest();
}

TEST(StartUp, WhatStopsTheGameIsToldInAWindowAsOnTheTerminal) {
    const TempFolder folder;
    // An ordinary file stands where the data folder should be, so nothing can be created beneath
    // it.
    const std::string file = folder.write("file", "");
    // Stays alive through the loop, and so holds its folder while the second case tries to open
    // the same one.
    const DataFolder inUse(folder.path() / "in use");
    const std::pair<std::string, std::string> cases[] = {
        {file, "cannot write to the data folder " + file},
        {inUse.path(), "another copy of the game is using " + inUse.path().string()},
    };
    for (const auto& [dataFolder, sentence] : cases) {
        CLI::App app("", "tovin");
        GameOptions options;
        options.describe(app);
        Windows windows;
        options.showInWindow = windows.show();
        std::string arguments[] = {"tovin", "--data-dir", dataFolder};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data()};

        testing::internal::CaptureStderr();
        // The options are filled from argv before the body runs. Building the game is what fails
        // here, so the status is 1 and not the body's 0.
        const int status = runProgram(app, 3, argv, options, [&] {
            DesktopGame game(options);
            return 0;
        });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "tovin: " + sentence + "\n");
        EXPECT_EQ(status, 1);
        ASSERT_EQ(windows.shown.size(), 1U) << sentence;
        EXPECT_EQ(windows.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(windows.shown[0].sentence, sentence);
    }
}

TEST(StartUp, AMistypedOptionStaysOnTheTerminal) {
    CLI::App app("", "tovin");
    GameOptions options;
    options.describe(app);
    Windows windows;
    options.showInWindow = windows.show();
    std::string arguments[] = {"tovin", "--size", "huge"};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data()};
    testing::internal::CaptureStderr();
    // The body would return 0, so the 1 can come only from reading the options.
    EXPECT_EQ(runProgram(app, 3, argv, options, [] { return 0; }), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("expected a size like 960x640"));
    EXPECT_TRUE(windows.shown.empty());
}

}  // namespace
}  // namespace tovin::test
