/*
 * Exercises the desktop host through PlatformHelper and checks what the client then sends, stores
 * or shows. The fixture installs a host over a temporary folder, and installing another over the
 * same folder stands for a restart, so whatever survives was kept on disk. Answers wait in the
 * main thread's queue until MainThread::runPosted runs them. The last three tests do without the
 * fixture and use the network check, child processes and the data folder directly.
 */
#include <SDL2/SDL.h>

#include "Engine/Base/MainThread.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Host/Desktop/DataFolder.h"
#include "Host/Desktop/DesktopHost.h"
#include "Host/Desktop/NetworkReach.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/ProtocolTest.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

class Desktop : public ProtocolTest {
protected:
    Desktop() { restart(); }
    // Runs before the members are destroyed, so the host is uninstalled while its folder still
    // exists.
    ~Desktop() override { Host::install(nullptr); }

    // The new host is constructed before install is entered, so it must cope with the old one
    // still being installed.
    void restart() { Host::install(std::make_unique<DesktopHost>(folder.path(), false)); }
    // What the host's answers to a request make the client send.
    std::vector<Record> answersTo(const std::function<void()>& request) {
        // Drops what earlier requests sent. The result is a copy, so a test can keep it and
        // compare it with later answers.
        sent.clear();
        request();
        EXPECT_TRUE(sent.empty()) << "answered from inside the call";
        MainThread::runPosted();
        return sent;
    }

    TempFolder folder;
    PlatformHelper& platform = *PlatformHelper::getInstance();
};

TEST_F(Desktop, SerialAndTokensSurviveARestartAndStayOutOfTheLog) {
    const LogCapture log;
    const std::string serial = platform.getSerialNO();
    const auto login = answersTo([&] { platform.loginFB(); });
    restart();
    EXPECT_EQ(serial.size(), 32U);
    EXPECT_EQ(platform.getSerialNO(), serial);
    EXPECT_EQ(answersTo([&] { platform.loginFB(); }), login);
    // The two logins must differ, or the equality above would prove little about the token.
    EXPECT_NE(answersTo([&] { platform.loginGoogle(); }), login);
    EXPECT_FALSE(log.holds(serial));
}

TEST_F(Desktop, ADamagedSerialComesBackFromItsCopyOrElseANewGuestIsAnnounced) {
    namespace fs = std::filesystem;
    const std::string serial = platform.getSerialNO();
    // In turn: the right length of 3 + 29 = 32 bytes but unreadable characters, a serial cut to 20
    // characters, and a folder in place of the file. The explicit 3 keeps the zero byte from
    // ending the text.
    const std::string damages[] = {std::string("\xFF\0\x7F", 3) + std::string(29, 'x'), serial.substr(0, 20), "/"};
    // The last makes a folder.
    const auto damage = [&](const std::string& name, const std::string& how) {
        fs::remove_all(folder.path() / name);
        folder.write(how == "/" ? name + "/inside" : name, how);
    };
    // Returns the toast that is waiting, or an empty text, and clears it so that the next call
    // reports only newer ones.
    const auto told = [] {
        MainThread::runPosted();
        auto* settings = QNSetting::getInstance();
        const std::string text = settings->getShowToast() ? settings->getContentToast() : "";
        settings->setShowToast(false);
        return text;
    };

    // One of the two files is damaged at a time, and each must be restored from the other before
    // the next round damages its partner.
    for (const std::string& how : damages) {
        for (const char* name : {"serial", "serial.copy"}) {
            damage(name, how);
            restart();
            EXPECT_EQ(platform.getSerialNO(), serial);
            EXPECT_EQ(Files::read(folder.path() / name), serial);
        }
    }
    // A repair from the copy loses nothing, so the player is not told.
    EXPECT_EQ(told(), "");

    // With both files damaged there is nothing to restore from, which is the one case here that
    // makes a new guest.
    damage("serial", damages[0]);
    damage("serial.copy", damages[2]);
    restart();
    const std::string fresh = platform.getSerialNO();
    EXPECT_NE(fresh, serial);
    EXPECT_TRUE(GuestSerial::isWellFormed(fresh));
    EXPECT_EQ(told(), langText("newguest"));
    // The folders that the repairs above moved away hold the first names.
    EXPECT_EQ(Files::read(folder.path() / "serial.damaged.2"), damages[0]);
    EXPECT_TRUE(fs::is_directory(folder.path() / "serial.copy.damaged.2"));

    // Neither asking again nor a restart may announce the same new guest a second time.
    platform.getSerialNO();
    restart();
    EXPECT_EQ(platform.getSerialNO(), fresh);
    EXPECT_EQ(told(), "") << "once is enough";
}

TEST_F(Desktop, PurchaseIsPendingUntilConsumed) {
    const auto proof = answersTo([&] { platform.buyProduct("ken.small"); });
    ASSERT_EQ(proof.size(), 1U);
    // Until it is consumed, the purchase is answered with the same proof, whether the client syncs
    // or buys again.
    EXPECT_EQ(answersTo([&] { platform.syncPurchases(1); }), proof);
    EXPECT_EQ(answersTo([&] { platform.buyProduct("ken.small"); }), proof) << "bought again before it was consumed";
    platform.consumeProduct("ken.small");
    EXPECT_TRUE(answersTo([&] { platform.syncPurchases(1); }).empty());
    // The server pays each token once, so the next purchase has its own.
    const auto next = answersTo([&] { platform.buyProduct("ken.small"); });
    ASSERT_EQ(next.size(), 1U);
    EXPECT_NE(next, proof);
}

TEST_F(Desktop, InvitableFriendsFallSilentAfterTheLastPage) {
    answersTo([&] { platform.callPlatformCommand(platform_command::kInvitableFriends, ""); });
    EXPECT_NE(UserDefault::getString("invitable"), "");
    // The first page would otherwise still be stored, and the check below could not tell that the
    // second request brought no friends.
    UserDefault::remove("invitable");
    answersTo([&] { platform.callPlatformCommand(1, UserDefault::getString("invitable_after")); });
    EXPECT_EQ(UserDefault::getString("invitable"), "");
}

// As a phone keeps its screen lit, the desktop's screen saver waits while the game asks, also when it asked before
// its window was made, as the loading screen does at launch, and comes again once the game lets go.
TEST_F(Desktop, TheScreenSaverWaitsWhileTheGameKeepsTheScreenOn) {
    Stage& stage = *Stage::getInstance();
    platform.wakelock(true);
    std::string error;
    ASSERT_TRUE(stage.openWindow({.size = {96, 64}, .offscreen = true}, error)) << error;
    // The wish from before the window existed is checked after one frame, while the later changes
    // must take effect at once.
    stage.drawFrame();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platform.wakelock(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    platform.wakelock(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // The stage is shared by the whole process, so its window must not stay open for later tests.
    stage.shutdown();
}

TEST(NetworkReach, AServerOnThisMachineNeedsNoNetwork) {
    const std::vector<std::string> own{"fairground", "192.168.1.5", "fe80::1"};
    const std::pair<const char*, bool> hosts[] = {
        {"localhost", true}, {"LocalHost", true},        {"127.0.0.1", true},    {"127.8.9.1", true},
        {"::1", true},       {"::ffff:127.0.0.1", true}, {"fairground", true},   {"192.168.1.5", true},
        {"FE80::1", true},   {"192.168.1.6", false},     {"example.org", false}, {"128.0.0.1", false},
        {"", false},
    };
    for (const auto& [host, here] : hosts) EXPECT_EQ(network::isThisMachine(host, own), here) << host;
    EXPECT_TRUE(network::canReachServer("127.0.0.1"));
}

TEST(ChildProcess, ArgumentsNeverMeetAShell) {
    // A shell would expand $HOME and run true as a second command; here echo prints the argument
    // unchanged and adds the newline.
    EXPECT_EQ(ChildProcess::start({"echo", "$HOME; true"}, true)->readOutput({}), "$HOME; true\n");
    EXPECT_FALSE(ChildProcess::start({"no-such-program-anywhere"}, false));
}

TEST(DataFolder, IsRefusedWhileInUseOrUnwritable) {
    const TempFolder folder;
    {
        const DataFolder first(folder.path() / "data");
        // The first object still holds the folder here. Leaving the block releases it, and the
        // same path can then be opened again.
        EXPECT_THROW(DataFolder{folder.path() / "data"}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{folder.path() / "data"});
    // A folder cannot be made beneath a regular file, which gives an unwritable path without
    // touching permissions.
    EXPECT_THROW(DataFolder{folder.write("file", "") + "/data"}, std::runtime_error);
}

}  // namespace
}  // namespace tovin::test
