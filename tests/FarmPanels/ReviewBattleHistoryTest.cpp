// The battle history's revenge, from its row to the server: the raider's farm in attack mode, the revenge started
// there, and a history that no longer offers it.
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

class ReviewBattleHistory : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        driver.waitUntil([] { return !farm().getAttackHorses().empty(); }, "the racing team");
    }

    // The first row of the history as the server sends it now.
    QNFarmBattleItem& firstRow() {
        findNode<FarmUI>()->showHistoryBattle();
        driver.sleep(1);
        auto* report = findNode<QNFarmHistoryAttacker>();
        EXPECT_NE(report, nullptr);
        auto* cell = report->getChildByTag<KVGridView>(QNFarmHistoryAttacker::kListTag)->getCell(0);
        EXPECT_NE(cell, nullptr);
        return *cell->getChildByTag<QNFarmBattleItem>(1);
    }

    MapFarm* map() { return findNode<MapFarm>(); }
};

TEST_F(ReviewBattleHistory, ARevengeTakenFromTheHistoryIsFoughtOnTheRaidersFarmAndOfferedNoMore) {
    const int me = QNFarmManager::myUserId();
    const int raider = driver.server().game().hub().computerPlayers.front();
    driver.server().game().service<server::FarmBattleService>()->record(
        {.id = 7, .attacker = raider, .defender = me, .revenge = 1});

    const Button& revenge = firstRow().getRevengeButton();
    ASSERT_TRUE(revenge.isVisible());
    const Rect button = revenge.getWorldBox();
    driver.tap(Point{button.x + button.width / 2, button.y + button.height / 2});
    driver.waitUntil([&] { return !findNode<LoadingUI>() && map() && map()->getAttacker(); },
                     "the raider's farm in attack mode");
    driver.waitUntil([&] { return !map()->getFarmMaxtrix()->getItems().empty(); }, "the raider's farm drawn");

    FarmMatrix& grid = *map()->getFarmMaxtrix();
    grid.onEvent(farm().getAttackHorses().front()->horseId, 1);
    driver.tap(grid.convertToWorldSpace(Point{850, 600}));
    ASSERT_EQ(grid.getAllAttackHorse().size(), 1u) << "set down in the drop zone";
    driver.waitUntil([&] { return map()->isBattleClockRunning(); }, "the server's word that the revenge began");

    // Stopped at once, the revenge ends with its result, and its home button leads back.
    play("tap picture \"farm/stop.png\"\nwait node QNFarmBattleResult\ntap picture \"farm/home.png\"");
    driver.waitUntil([&] { return map() && !map()->getAttacker() && !findNode<LoadingUI>(); }, "home");
    driver.waitUntil([] { return farm().getBattleID() <= 0; }, "the battle over");
    EXPECT_FALSE(firstRow().getRevengeButton().isVisible()) << "avenged once";
}

}  // namespace
}  // namespace tovin::test
