/*
 * Calls PlatformHelper as the platform and the screens would and looks at what comes out of it.
 * Requests to the server gather in the fixture's sent list, calls to the platform in RecordingHost
 * and answers to the screen in LoginScreen, while UserDefault shows what was stored.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Clock.h"
#include "Engine/Services/UserDefault.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/ProtocolTest.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoginScreen : RefCounted, FacebookCallback, GooglePlusCallback {
    void didAuthenticateWithFB(const std::string& token) override { heard.push_back(token); }
    void didNotAuthenticateWithFB() override { heard.emplace_back("no facebook"); }
    void didNotAuthenticateWithGP() override { heard.emplace_back("no google"); }

    std::vector<std::string> heard;
};

struct RecordingHost : Host {
    void viewURL(Text url) override { calls.push_back(url); }
    void buyBySMS(Text ids, Text a, Text b, Text c) override { calls.push_back(ids + a + b + c); }
    void callPlatformCommand(int type, Text /*text*/) override { calls.push_back(std::to_string(type)); }

    std::vector<std::string> calls;
};

class Platform : public ProtocolTest {
protected:
    Platform() {
        auto recording = std::make_unique<RecordingHost>();
        // Host::install takes the ownership, and recording is empty after the move, so the plain
        // pointer must be taken before it.
        host = recording.get();
        Host::install(std::move(recording));
    }

    std::vector<int> takeSubcommands() {
        std::vector<int> codes;
        // The exchange leaves sent empty, so the next call reports just the requests made after
        // this one.
        for (const Record& request : std::exchange(sent, {})) codes.push_back(request.toMessage().getSubcommand());
        return codes;
    }

    PlatformHelper platform;
    RecordingHost* host;
};

TEST_F(Platform, ALoginReachesServerAndScreenButARefusalOnlyTheScreen) {
    const LogCapture log;
    auto screen = makeRef<LoginScreen>();
    platform.facebookCallback = screen;
    platform.googlePlusCallback = screen;
    platform.receiveLoginFB("");
    // A token without the second text counts as a refusal too and gives the one "no google" in
    // heard.
    platform.receiveLoginGoogle("s3cret", "");
    platform.loginAppotaToken("");
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(UserDefault::getInt("sharelogin"), 0);

    platform.receiveLoginFB("s3cret");
    EXPECT_THAT(takeSubcommands(), ElementsAre(59, 200));
    EXPECT_EQ(UserDefault::getInt("sharelogin"), 2);
    // From here on the two refusals below must not reach the screen, so heard keeps its three
    // entries.
    platform.clearCallback(screen.get());
    platform.receiveLoginFB("");
    platform.receiveLoginGoogle("", "");
    EXPECT_THAT(screen->heard, ElementsAre("no facebook", "no google", "s3cret"));

    platform.googlePlusCallback = screen;
    screen = nullptr;
    platform.receiveLoginGoogle("s3cret", "lan");
    EXPECT_THAT(takeSubcommands(), ElementsAre(59, 201));
    EXPECT_FALSE(log.holds("s3cret"));
}

TEST_F(Platform, AnAvatarIsSentWholeOrNotAtAll) {
    const TempFolder folder;
    platform.uploadAvatar(folder.path() / "absent");
    // As base64, 49,149 bytes make 16,383 groups of four characters, 65,532 in all; one byte more
    // needs another group and so 65,536, which no 16-bit length can hold. Three zero bytes become
    // "AAAA".
    platform.uploadAvatar(folder.write("large", std::string(49'150, '\0')));
    EXPECT_THAT(sent, IsEmpty());
    platform.uploadAvatar(folder.write("largest", std::string(49'149, '\0')));
    EXPECT_TRUE(sent == std::vector{Record(13001, 100, std::string(65'532, 'A'))});
}

TEST_F(Platform, FiftyInvitationsEarnABonusUntilEveryFriendWasInvited) {
    SteppedClock clock;
    platform.receiveFB_IDs("ann,bob");
    // The two names and these 47 make 49; cat is the fiftieth, which sends 40003 and sets the
    // stored count back to 0.
    platform.resultRequestFB(47);
    EXPECT_THAT(takeSubcommands(), ElementsAre(95));
    platform.receiveFB_IDs("cat");
    EXPECT_THAT(takeSubcommands(), ElementsAre(95, 40003));
    EXPECT_EQ(UserDefault::getInt("countinvite"), 0);
    EXPECT_TRUE(QNSetting::getInstance()->getShowToast());

    // Now ann comes for the second time, and 40005 is sent instead; two days later 60 more bring
    // 40003 again.
    platform.receiveFB_IDs("dan,ann");
    platform.resultRequestFB(60);
    EXPECT_THAT(takeSubcommands(), ElementsAre(95, 40005));
    clock.advance(std::chrono::days(2));
    platform.resultRequestFB(60);
    EXPECT_THAT(takeSubcommands(), ElementsAre(40003));
}

TEST_F(Platform, TheStoredFriendListIsKeptOnlyForTheSameAccount) {
    UserDefault::setString("checkauthen", "lan");
    platform.callbackPlatformCommand(1, "page");
    // The account under checkauthen is lan, so the list stays; mai is another, so it is emptied.
    platform.callbackPlatformCommand(5, "lan");
    EXPECT_EQ(UserDefault::getString("invitable"), "page");
    platform.callbackPlatformCommand(5, "mai");
    EXPECT_EQ(UserDefault::getString("invitable"), "");
    EXPECT_THAT(host->calls, ElementsAre("1"));
}

TEST_F(Platform, TheHostGetsOnlyWebAddressesAndPurchasesInItsOwnOrder) {
    for (const char* url : {"file:///etc/passwd", "--help", "HTTPS://example.org"}) platform.viewURL(url);
    // The numbers are joined with a comma, and the host gets b before a.
    platform.muatn({4, 12}, "a", "b", "c");
    EXPECT_THAT(host->calls, ElementsAre("HTTPS://example.org", "4,12bac"));
}

}  // namespace
}  // namespace tovin::test
