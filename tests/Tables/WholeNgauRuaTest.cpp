// Whole Ngau Rua games by taps, through the real screens, socket and server: the stake the owner sets, the pot, the
// owner leaving, and a watcher who sits down after a game.
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/NgauRuaRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/NgauRuaScene.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

class NgauRua : public GameTest {
protected:
    NgauRua() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::RoomDirectory& rooms() { return driver.server().game().service<server::RoomService>()->rooms(); }
    server::NgauRuaRoom* room() { return dynamic_cast<server::NgauRuaRoom*>(rooms().roomOf(me)); }
    bool isPlaying() { return room() && room()->isPlaying(); }
    Ken balance() { return driver.server().game().hub().bank.balance(me); }
    NgauRuaLayer& table() {
        driver.waitUntil([] { return findNode<NgauRuaLayer>() != nullptr; }, "the Ngau Rua table");
        return *findNode<NgauRuaLayer>();
    }

    // From the lobby's games building to the dice room list.
    void openList() {
        driver.tap(Target::picture("UI/mini.png"));
        driver.tap(Target::picture("UI/ngaurua.png"));
        driver.waitForScene("NRSelectRoomScene");
        driver.waitFor(Target::picture("UI/Refresh.png"));
    }

    void sitDown() {
        openList();
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("NgauRuaScene");
        driver.waitUntil([&] { return room() != nullptr; }, "a seat");
    }

    // Gets the game going, opens the own dice by a tap and waits for the pot to be paid.
    void playOneGame(bool tryToLeave = false) {
        driver.tap(driver.key(room()->ownerId() == me ? "start" : "ready"));
        driver.waitUntil([&] { return isPlaying(); }, "the throw");
        const auto& dice = table().ownDice();
        driver.waitUntil([&] { return dice.isEnabled(); }, "the own dice");
        if (tryToLeave) {
            // Leaving a game under way is asked about first; staying keeps the seat.
            driver.tap(Target::picture("UI/close.png"));
            driver.waitFor(driver.key("warningexitdice"));
            driver.tap(Target::picture("UI/cancelbtn.png"));
            driver.waitUntilGone(driver.key("warningexitdice"));
            EXPECT_TRUE(room() && room()->find(me)->isSeated());
        }
        EXPECT_FALSE(table().chipBarShown());
        // The tap only asks: the dice shake when the server says that they are open.
        driver.tap(dice.getWorldBox().center());
        EXPECT_FALSE(dice.isOpening());
        driver.waitUntil([&] { return room()->hasOpened(me); }, "the server to open the own dice");
        driver.waitUntil([&] { return dice.isOpening(); }, "the own dice to shake");
        expectNothingUnserved();
        driver.waitFor(driver.key("new"));
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                         "the new balance");
        driver.waitFor(Target::text(kenText(balance())));
        expectNothingUnserved();
    }

    // Whatever the table sends, the server serves: a refusal would show its notice for a few seconds.
    void expectNothingUnserved() { EXPECT_FALSE(driver.find(Target::text("This is not available on this server."))); }

    int me = 0;
};

TEST_F(NgauRua, AWholeGameIsOpenedPaidAndPlayedAgain) {
    sitDown();
    for (int game = 0; game < 2; ++game) {
        EXPECT_EQ(table().chipBarShown(), room()->ownerId() == me);
        playOneGame(/*tryToLeave=*/game == 0);
        driver.tap(driver.key("new"));
    }
}

TEST_F(NgauRua, TheOwnersChipsSetTheStakeForEverybody) {
    openList();
    driver.tap(Target::picture("UI/create.png"));
    driver.waitFor(Target::picture("UI/okbtn.png"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitForScene("NgauRuaScene");
    driver.waitUntil([&] { return room() && room()->ownerId() == me; }, "the own room");
    ASSERT_TRUE(table().chipBarShown());

    const auto stakeIs = [&](int stake) {
        driver.waitUntil([&] { return room()->settings().stake == stake; }, "the server's stake");
        driver.waitUntil([&] { return table().stakeLabel().getText() == kenText(stake); }, "the stake shown");
        EXPECT_EQ(table().stakeValue(), stake);
    };
    driver.tap(Target::picture("minigame/mig.png"));
    stakeIs(100);
    driver.tap(Target::picture("minigame/K3.png"));
    driver.tap(Target::picture("minigame/K2.png"));
    stakeIs(1600);
    expectNothingUnserved();
    // The own KEN caps the stake: the chip that would pass it proposes nothing.
    const int own = saturate(balance());
    for (int stake = 1600; stake + 10000 <= own; stake += 10000) driver.tap(Target::picture("minigame/K5.png"));
    const int capped = 1600 + (own - 1600) / 10000 * 10000;
    stakeIs(capped);
    driver.tap(Target::picture("minigame/K5.png"));
    driver.sleep(1);
    stakeIs(capped);

    driver.tap(Target::picture("minigame/mig.png"));
    stakeIs(100);
    // The chips are put away while the dice are down, and come back with the result.
    playOneGame();
    EXPECT_TRUE(table().chipBarShown());
}

TEST_F(NgauRua, WhenTheOwnerLeavesTheMarkAndTheChipsPassToTheNewOwner) {
    sitDown();
    const int owner = room()->ownerId();
    ASSERT_NE(owner, me) << "quick join sits down with computer players";
    EXPECT_FALSE(table().chipBarShown());
    // The crown stands at the owner's seat; the own seat is at the bottom of the table.
    const auto crownAtTheBottom = [&] {
        const auto crown = driver.find(Target::picture("UI/host.png"));
        return crown && crown->getWorldBox().center().y < 150;
    };
    EXPECT_FALSE(crownAtTheBottom());
    room()->remove(owner);
    driver.waitUntil([&] { return table().chipBarShown(); }, "the chip bar of the new owner");
    EXPECT_TRUE(crownAtTheBottom());
    driver.waitFor(driver.key("start"));
}

TEST_F(NgauRua, AWatcherSitsDownAfterTheGame) {
    auto& busy = rooms().open(*rooms().findGame(GameId::NgauRua), {"Busy Table", 6, 1000});
    for (int seated = 0; seated < 3; ++seated) busy.computers().seatOne();
    busy.startUnseen();
    openList();
    scrollTo(driver, Target::text("Busy Table"));
    driver.tap(Target::text("Busy Table"));
    driver.waitForScene("NgauRuaScene");
    driver.waitUntil([&] { return room() && !room()->find(me)->isSeated(); }, "a place among the watchers");
    // The watcher sees the covered dice of the players, and has none of his own.
    driver.waitUntil([&] { return table().diceOf(1).getDice1() != 0; }, "the players' dice");
    EXPECT_FALSE(table().ownDice().isVisible());

    // After the result, the seat that the server offers.
    driver.waitFor(driver.key("new"));
    driver.tap(driver.key("new"));
    driver.waitFor(driver.key("join"));
    driver.tap(driver.key("join"));
    driver.waitUntil([&] { return room()->find(me)->isSeated(); }, "a seat");
    playOneGame();
}

// A watcher of a full table sees every player, the one drawn on the bottom seat too.
TEST_F(NgauRua, AWatcherOfAFullTableSeesAllSix) {
    auto& full = rooms().open(*rooms().findGame(GameId::NgauRua), {"Full Table", 6, 1000});
    for (int seated = 0; seated < 6; ++seated) full.computers().seatOne();
    full.startUnseen();
    openList();
    scrollTo(driver, Target::text("Full Table"));
    driver.tap(Target::text("Full Table"));
    driver.waitForScene("NgauRuaScene");
    driver.waitUntil([&] { return room() && !room()->find(me)->isSeated(); }, "a place among the watchers");
    const auto& watched = *QNNRGameRoomManager::getInstance();
    for (const int userId : watched.getProfileKeys()) {
        const auto profile = watched.getPlayerProfile(userId);
        if (!profile || profile->observer) continue;
        driver.waitFor(Target::text(profile->getFullname()));
    }
}

TEST_F(NgauRua, ARoomAboveTheOwnKenCannotBeEntered) {
    rooms().open(*rooms().findGame(GameId::NgauRua), {"Rich Table", 6, 200'000});
    openList();
    scrollTo(driver, Target::text("Rich Table"));
    driver.tap(Target::text("Rich Table"));
    driver.waitFor(driver.key("notenoughken"));
    EXPECT_EQ(room(), nullptr);
}

}  // namespace
}  // namespace tovin::test
