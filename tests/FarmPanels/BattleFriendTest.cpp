/*
 * Attacks a computer player's farm as a visitor and checks what the attack costs in fame. The
 * fixture waits on the own farm for the racing team, then moves to the friend's farm; the tests
 * set the fame there and press the attack button. Fame lives in the server's stock and again in
 * the client's profile, so both are brought to one value before an attack and both are read after
 * it.
 */
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

constexpr int kFamePush = 400001;

// On a computer player's farm as a visitor, with the racing team chosen to ride out.
class BattleFriend : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        me = QNFarmManager::myUserId();
        friendId = driver.server().game().hub().computerPlayers.front();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        driver.sleep(1);
        ASSERT_FALSE(QNFarmManager::getInstance()->getAttackHorses().empty());
        auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running());
        ASSERT_NE(scene, nullptr);
        scene->goFriend(friendId);
        // The scene change may leave no FarmUI for a while, or still the one of the own farm, so
        // both its presence and its user id are asked.
        driver.waitUntil([&] { return findNode<FarmUI>() && findNode<FarmUI>()->getUserID() == friendId; },
                         "the friend's farm");
        play("wait gone node LoadingUI");
    }

    server::market::MarketShops stock() { return server::market::MarketShops(driver.server().game().hub().database); }
    int serverFame() { return stock().stock(me, server::market::kFameType, 0); }

    // The stock takes a difference, not a total: going from 9 to 10 adds 1. The push then brings
    // the client's profile in step, and the wait keeps the attack button from judging by the old
    // number.
    void setFame(int fame) {
        (void)stock().changeStock(me, {server::market::kFameType, 0, 0}, fame - serverFame());
        driver.server().game().hub().clients.send(me, server::Command::Hall, kFamePush, me, fame);
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getFamePoint() == fame; },
                         "the fame on the client");
    }

    int me = 0;
    int friendId = 0;
};

TEST_F(BattleFriend, NineFamePointsAreTooFewAndTenPayForTheAttack) {
    setFame(9);
    findNode<FarmUI>()->attackTouchUpInsideAction();
    play("wait key notfamepoint");
    // Gives a wrongly sent request the time to reach the server and show in the fame.
    driver.sleep(1);
    EXPECT_EQ(serverFame(), 9) << "nothing was asked";
    EXPECT_EQ(QNFarmManager::getInstance()->getBattleID(), QNFarmManager::kNoBattle);

    setFame(10);
    findNode<FarmUI>()->attackTouchUpInsideAction();
    driver.waitUntil([&] { return QNFarmManager::getInstance()->getBattleID() != QNFarmManager::kNoBattle; },
                     "the battle on the friend's farm");
    EXPECT_EQ(serverFame(), 0);
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getFamePoint() == 0; },
                     "the fame left, as the server says");
}

}  // namespace
}  // namespace tovin::test
