// Whole Ngau Cai games by taps, through the real screens, socket and server.
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/NgauCaiRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Screen/Routes.h"
#include "Support/QNSetting.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/NgauCaiScene.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class NgauCai : public GameTest {
protected:
    NgauCai() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::NgauCaiRoom* room() {
        auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
        return dynamic_cast<server::NgauCaiRoom*>(rooms.roomOf(me));
    }
    bool isPlaying() { return room() && room()->isPlaying(); }
    Ken balance() { return driver.server().game().hub().bank.balance(me); }

    void sitDown() {
        // The picker names the game to the server; the list itself opens by hand until the dice tables are finished.
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key("cai"));
        driver.waitUntil([] { return QNSetting::getInstance()->getGameID() == GameId::NgauCai; }, "the game's name");
        MainScene::show<NRSelectRoomScene>();
        driver.waitForScene("NRSelectRoomScene");
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("NgauCaiScene");
    }

    int me = 0;
};

TEST_F(NgauCai, AWholeGameIsBetOpenedPaidAndPlayedAgain) {
    sitDown();
    for (int game = 0; game < 2; ++game) {
        driver.tap(driver.key(room()->ownerId() == me ? "start" : "ready"));
        driver.waitUntil([&] { return isPlaying(); }, "the throw");
        // The own dice, under their bowl at the bottom of the table, open by a tap and tell the server.
        const auto& dice = findNode<NgauCaiLayer>()->ownDice();
        driver.waitUntil([&] { return dice.isEnabled(); }, "the own dice");
        driver.tap(dice.getWorldBox().center());
        EXPECT_FALSE(dice.isEnabled());
        EXPECT_TRUE(dice.isOpening());
        driver.waitFor(driver.key("new"));
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                         "the new balance");
        driver.waitFor(Target::text(std::to_string(balance())));
        driver.tap(driver.key("new"));
    }
}

}  // namespace
}  // namespace tovin::test
