// The lucky cards, opened from the menu and played against the local server.
#include <set>
#include <tuple>

#include "Engine/Services/Files.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/SideGames/SpinService.h"
#include "LocalServer/SideGames/WheelPrizes.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Social/LuckySpin/LuckyCircle.h"
#include "Social/LuckySpin/LuckyWheel.h"
#include "Support/KenText.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Counts the closings it is told of, so that a test can tell none, one and a repeated one apart.
class Listener : public RefCounted, public LuckySpinDelegateProtocol {
public:
    void onSpinClose() override { ++closed; }
    int closed = 0;
};

// A guest is logged in before each test begins. A test opens the wheel with openFromMenu(), then
// plays it with pick() as often as it needs; spins() and serverKen() give the server's figures to
// compare with the client's.
class LuckySpin : public GameTest {
protected:
    LuckySpin() {
        driver.enterAsGuest();
        // The start-up replies go first: a dialog takes one event a tick.
        driver.sleep(4);
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::SpinService& spins() { return *driver.server().game().service<server::SpinService>(); }
    Ken serverKen() { return driver.server().game().hub().bank.balance(me); }
    static Ken ownKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }

    LuckyWheel& openFromMenu() {
        driver.tap(Target::picture("luckywheel/turnleft.png"));
        driver.waitFor(Target::node("LuckyWheel"));
        // The wheel lives in the scene, so the reference holds only until the wheel is closed.
        return *findNode<LuckyWheel>();
    }

    // Uses a spin and touches the card.
    std::string pick(LuckyWheel& wheel, int card) {
        driver.tap(Target::picture("UI/okbtn.png"));
        // The wait keeps the touch from coming before the server's reward is in.
        driver.waitUntil([&] { return wheel.getBoard().isReady(); }, "the reward");
        driver.tap(wheel.getBoard().convertToWorldSpace(LuckyCard::cardCenter(card)));
        // Faces carry the tag kPictureTag + card, while the backs carry the bare card number. The
        // face is read right after the tap, without a further wait.
        const auto* face = wheel.getBoard().getChildByTag<Node>(LuckyCard::kPictureTag + card);
        return face ? face->shownPicture() : "";
    }

    int me = 0;
};

TEST_F(LuckySpin, ShowsTheWonRewardOnTheTouchedCardAndTheBalanceAfterwards) {
    LuckyWheel& wheel = openFromMenu();
    EXPECT_EQ(MainScene::running()->getSceneID(), SceneId::Shopping);

    for (const int card : {5, 11}) {
        SCOPED_TRACE(card);
        const std::string shown = pick(wheel, card);
        ASSERT_TRUE(wheel.getReward());
        EXPECT_EQ(shown, LuckyCard::rewardPicture(wheel.getReward()->getAvatar()));
        EXPECT_TRUE(wheel.getBoard().isOpened());
        EXPECT_FALSE(wheel.isSpinning());
        EXPECT_EQ(LSSpin::getInstance()->getFreeSpin(), spins().freeSpinsLeft(me));
        // The waits follow one another: first the client's balance catches up with the server's,
        // then the label shows it, and then the cards turn back. The next round must not begin
        // before that.
        driver.waitUntil([&] { return ownKen() == serverKen(); }, "the balance");
        driver.waitFor(Target::text(kenText(serverKen())));
        driver.waitUntil([&] { return !wheel.getBoard().isOpened(); }, "the cards to turn back");
    }

    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("LuckyWheel"));
    EXPECT_EQ(MainScene::running()->getSceneID(), SceneId::Ordinary);
}

// Nothing of the wheel lies over the cards or over the lobby's own buttons, nor past the window's edge, and its panel
// is never an empty box.
TEST_F(LuckySpin, TheWheelCoversNoCardAndNoLobbyButton) {
    LuckyWheel& wheel = openFromMenu();
    driver.sleep(1);
    const Rect notice = driver.find(Target::picture("UI/chatbox.png"))->getWorldBox();
    const Rect ok = driver.find(Target::picture("UI/okbtn.png"))->getWorldBox();
    for (int card = 0; card < LuckyCard::kCards; ++card) {
        const Rect back = wheel.getBoard().getChildByTag<Node>(card)->getWorldBox();
        for (const Rect& part : {notice, ok}) {
            // Rectangles that merely touch share an area of zero, so only a real overlap fails.
            const Rect both = back.intersected(part);
            EXPECT_EQ(both.width * both.height, 0) << "card " << card;
        }
    }
    const Rect info = driver.find(Target::picture("UI/path_Info.png"))->getWorldBox();
    EXPECT_GE(info.x, 0);
    EXPECT_TRUE(driver.find(Target::text("Every day brings three free turns: pick a card and see what it hides.")));
    for (const char* lobbyButton : {"UI/Messagebtn.png", "UI/Messagebtn1.png", "UI/Ken_add_big.png"}) {
        int shown = 0;
        const std::function<void(Node&)> count = [&](Node& node) {
            if (node.isShown() && node.shownPicture() == lobbyButton) ++shown;
            for (const Ref<Node>& child : node.getChildren()) count(*child);
        };
        count(*MainScene::running());
        // The wheel's own balance button is the one left.
        EXPECT_EQ(shown, std::string(lobbyButton) == "UI/Ken_add_big.png" ? 1 : 0) << lobbyButton;
    }
    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("LuckyWheel"));
    EXPECT_TRUE(driver.find(Target::picture("UI/Messagebtn.png")));
}

TEST_F(LuckySpin, TheOtherCardsShowTheWheelsOtherRewards) {
    LuckyWheel& wheel = openFromMenu();
    pick(wheel, 0);
    driver.sleep(1);
    const auto& rewards = LSSpin::getInstance()->getRewardList();
    std::multiset<std::string> expected;
    // The reward list has the won reward at place 0, and the touched card is card 0, so both are
    // left out. The order of the cards is free, but a multiset still notices a reward that appears
    // once instead of twice.
    for (std::size_t place = 1; place < rewards.size(); ++place) {
        expected.insert(LuckyCard::rewardPicture(rewards[place]->getAvatar()));
    }
    std::multiset<std::string> others;
    for (int card = 1; card < LuckyCard::kCards; ++card) {
        others.insert(wheel.getBoard().getChildByTag<Node>(LuckyCard::kPictureTag + card)->shownPicture());
    }
    EXPECT_EQ(others, expected);
}

// The cards of a thousand KEN and more carry their amount in the picture, so the server names the one grouped as the
// player's language groups figures, also after a change of language. The jackpot is among the twelve cards whichever
// card is touched.
TEST_F(LuckySpin, KenCardsShowTheirAmountInThePlayersGrouping) {
    // The flag to tap, the jackpot picture that must turn up and the one that must not. The second
    // round starts from the language the first one set, so it also tests a change within a running
    // session.
    const std::tuple<const char*, const char*, const char*> languages[] = {
        {"UI/Germany.png", "reward/ken20000.png", "reward/ken20000_comma.png"},
        {"UI/en.png", "reward/ken20000_comma.png", "reward/ken20000.png"},
    };
    for (const auto& [flag, jackpot, otherGrouping] : languages) {
        SCOPED_TRACE(flag);
        driver.tap(Target::picture("UI/setting.png"));
        driver.tap(Target::picture("UI/lan.png"));
        driver.tap(Target::picture(flag));
        // The language list, then the settings.
        driver.tap(Target::picture("UI/close.png"));
        driver.tap(Target::picture("UI/close.png"));
        driver.waitUntilGone(Target::node("Setting"));
        driver.sleep(1);
        LuckyWheel& wheel = openFromMenu();
        pick(wheel, 0);
        driver.sleep(1);
        std::set<std::string> faces;
        for (int card = 0; card < LuckyCard::kCards; ++card) {
            const auto* face = wheel.getBoard().getChildByTag<Node>(LuckyCard::kPictureTag + card);
            ASSERT_TRUE(face);
            faces.insert(face->shownPicture());
            // The server only sends a name; this catches one for which the game has no picture
            // file.
            EXPECT_TRUE(Files::exists(face->shownPicture())) << face->shownPicture();
        }
        EXPECT_TRUE(faces.contains(jackpot));
        EXPECT_FALSE(faces.contains(otherGrouping));
        driver.tap(Target::picture("UI/close.png"));
        driver.waitUntilGone(Target::node("LuckyWheel"));
    }
}

TEST_F(LuckySpin, TellsItsOwnSceneOnlyWhenItCloses) {
    const auto listener = makeRef<Listener>();
    // A weak reference sees the wheel go without keeping it alive; a strong one would make the
    // checks below fail.
    WeakRef<LuckyWheel> wheel = LuckyWheel::open(listener.get()).get();
    driver.frame();
    EXPECT_EQ(MainScene::running()->getSceneID(), SceneId::Shopping);
    wheel->closeTouchUpInsideAction();
    // Closing is given a frame to take effect; after it the wheel is destroyed, the listener has
    // been told once, and the ordinary scene id is back.
    driver.frame();
    EXPECT_FALSE(wheel);
    EXPECT_EQ(listener->closed, 1);
    EXPECT_EQ(MainScene::running()->getSceneID(), SceneId::Ordinary);

    // A lost connection takes the player to the login screen, whose id must stay.
    wheel = LuckyWheel::open(listener.get()).get();
    driver.frame();
    routes::showLogin();
    driver.waitUntil([&] { return !wheel; }, "the wheel to go with its scene");
    // Still 1: a wheel that goes down with its scene was not closed, so it must neither tell the
    // listener nor put the earlier scene id over the login's.
    EXPECT_EQ(listener->closed, 1);
    EXPECT_EQ(MainScene::running()->getSceneID(), SceneId::Login);
}

TEST(LuckyCard, FindsTheCardUnderATouch) {
    // Cards are 100 wide and 150 high, four to a row in three rows. {250, 300} lies in column 2 of
    // row 2, so 2 * 4 + 2 = 10. A shared edge belongs to the higher card: x = 99 is card 0, x =
    // 100 is card 1. The last row ends at 450, so 460 gives -1, as does a point left of the cards.
    const std::pair<Point, int> cases[] = {
        {{0, 0}, 0},      {{99, 149}, 0},   {{100, 0}, 1},   {{0, 150}, 4},
        {{399, 449}, 11}, {{250, 300}, 10}, {{50, 460}, -1}, {{-150, 0}, -1},
    };
    for (const auto& [point, card] : cases) EXPECT_EQ(LuckyCard::cardAt(point), card) << point.x << "," << point.y;
}

TEST_F(LuckySpin, TheWheelHasAPictureForEveryPrizeInEveryLanguageAndTakesOneASlot) {
    const auto circle = makeRef<LuckyCircle>();
    for (const auto language : {server::Language::English, server::Language::Vietnamese, server::Language::Chinese,
                                server::Language::German}) {
        // Slots start at 1 and are counted afresh for each language, so from the second language
        // on every picture goes into a slot that is already taken.
        int slot = 0;
        for (const auto& prize : server::wheel::prizes()) {
            const std::string name = server::wheel::pictureIn(prize, language);
            EXPECT_TRUE(Files::exists(LuckyCard::rewardPicture(name))) << name;
            circle->addItem(++slot, name);
            const auto* picture = circle->getChildByTag<Sprite>(slot);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_GT(picture->getContentSize().width, 0) << name;
        }
    }
    const std::size_t pictures = circle->getChildren().size();
    // Slot 3 has been filled by the loop, so the number of children must not grow.
    circle->addItem(3, "clover");
    EXPECT_EQ(circle->getChildren().size(), pictures) << "a slot's new picture replaces its old one";
}

TEST(LuckyCard, TakesOnlyPlainPictureNamesFromTheServer) {
    // Letters, digits, underscore and hyphen may stand in a name. The names with a slash, dots or
    // a space become the empty picture as a whole, instead of being cut down to the permitted
    // part, so ../UI/logo does not lead out of the reward folder.
    const std::pair<std::string, std::string> cases[] = {
        {"ken500", "reward/ken500.png"},    {"gift_code-2", "reward/gift_code-2.png"},
        {"../UI/logo", "reward/empty.png"}, {"/etc/passwd", "reward/empty.png"},
        {"", "reward/empty.png"},           {"a b", "reward/empty.png"},
    };
    for (const auto& [avatar, picture] : cases) EXPECT_EQ(LuckyCard::rewardPicture(avatar), picture) << avatar;
}

}  // namespace
}  // namespace tovin::test
