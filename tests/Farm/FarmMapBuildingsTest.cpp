/*
 * Checks what barn, house and watchtower show when news of them comes: a shield, a building site,
 * the burst of a new level, a guard. Some news is won from the local server by changing its data
 * and then asking through QNFarmManager; the rest is posted as a scene event with a changed copy
 * of a known item. Either way the drawn item is then polled until it shows the news. The fixture
 * enters the farm first and keeps its first barn, and buyWatchtower() supplies the tower for the
 * tests that need one.
 */
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/HouseItem.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Farm/FarmShots.h"

namespace tovin::test {
namespace {

constexpr int kShieldMeta = 5;
constexpr int kWatchtower = 3101;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// What the farm's buildings show of the server's news: a shield over a barn, the burst of a level reached.
class FarmMapBuildings : public FarmScreen {
protected:
    void SetUp() override {
        useFarmLanguage();
        enterFarm("BarnItem");
        barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    }

    // A picture of the moment, when pictures are asked for.
    void shotNow(const std::string& name) {
        // Without the variable there is neither a pause nor a picture, so the tests make their
        // checks before they call this. The pause lets the burst unfold before it is taken.
        if (const char* folder = std::getenv("TOVIN_FARM_SHOTS")) {
            driver.sleep(0.4F);
            driver.shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    // A watchtower bought from the shop and set down on free ground in sight, once the server has it.
    DefenderBase* buyWatchtower() {
        // Buys as a player does, by a touch on the map, and returns null when the shop's
        // description of the tower is not known. The first defender drawn is taken for the bought
        // one, which holds as long as the farm had none before.
        const auto meta = farm().getItemMeta(kWatchtower);
        EXPECT_TRUE(meta);
        if (!meta) return nullptr;
        // Free ground for its footprint of two by two, on the screen and clear of the signs.
        QNCell footprint;
        footprint.w = 2;
        footprint.h = 2;
        Point onScreen{-1, -1};
        // Tries up to 900 cells and stops at the first that fits; a negative x means that none has
        // been found yet.
        for (int cell = 0; cell < 30 * 30 && onScreen.x < 0; ++cell) {
            // The point lies 50 above the cell's anchor. The last condition below asks the grid
            // which cell that point belongs to, so a touch there is sure to mean this cell and not
            // a neighbour.
            const Point at = grid->convertToWorldSpace(grid->getXYFormPos(cell) + Point{0, 50});
            const bool clear = std::ranges::none_of(
                std::vector{MapFarm::MapButton::HorseGame, MapFarm::MapButton::MiniGames, MapFarm::MapButton::Market,
                            MapFarm::MapButton::Attack, MapFarm::MapButton::Ranking, MapFarm::MapButton::Consume},
                [&](auto id) { return map->getButton(id)->getWorldBox().contains(at); });
            const bool seen = at.x > 100 && at.x < 860 && at.y > 100 && at.y < 540;
            if (clear && seen && grid->checkPosAvaible(cell, footprint, false) &&
                grid->getPosFormXY(grid->convertToNodeSpace(at)) == cell) {
                onScreen = at;
            }
        }
        EXPECT_GE(onScreen.x, 0);
        auto touch = makeRef<Touch>(1, onScreen);
        // The same touch carries the new tower and then sets it down, so the purchase has to come
        // before the touch ends.
        grid->onBuyItem(*meta, *touch);
        map->onTouchEnded(*touch);
        DefenderBase* tower = nullptr;
        driver.waitUntil(
            [&] {
                // Looked up afresh on each try. The tower counts as bought when it is no longer
                // new and the manager knows an item by its id.
                const auto towers = drawn<DefenderBase>(FarmMetaType::Defender);
                tower = towers.empty() ? nullptr : towers.front();
                return tower && !tower->isNew() &&
                       farm().getFarmItem(QNFarmManager::myUserId(), tower->getCellInfo().id);
            },
            "the watchtower bought");
        return tower;
    }

    BarnItem* barn = nullptr;
};

TEST_F(FarmMapBuildings, AShieldLaidOnTheBarnStandsOverItUntilItsTimeIsUp) {
    const int me = QNFarmManager::myUserId();
    (void)server::market::MarketShops(driver.server().game().hub().database)
        .changeStock(me, {FarmMetaType::Shield, kShieldMeta, 0}, 1);
    farm().pullFarmProductList();
    // The shield went straight into the server's database, so the client learns of it by this
    // pull. Both its description and the stock have to arrive before it is laid.
    driver.waitUntil([] { return farm().getItemRecipeMeta(kShieldMeta) && !farm().getFarmProductionItems(0).empty(); },
                     "the shield held");
    EXPECT_EQ(barn->getShield(), nullptr);

    Touch touch(1, grid->convertToWorldSpace(barn->getPosBattle()));
    grid->onEventWeaspon(kShieldMeta, FarmMetaType::Shield, touch);
    driver.waitUntil([&] { return barn->getShield() != nullptr; }, "the shield over the barn");
    EXPECT_EQ(barn->getShield()->getActionName(), "stand");
    EXPECT_GT(barn->getBarn().protectionTime, QNSettingFarm::getInstance()->timenow()) << "as long as the server says";
    farmShot(driver, "barn-shield");

    // A shield near its end goes of itself.
    barn->getBarn().protectionTime = QNSettingFarm::getInstance()->timenow() + 2;
    // With 2 seconds left the shield still stands after this call. The sleep of 2.5 seconds passes
    // its end, and no further refesh() is made before the check, so the barn must take it down
    // unasked.
    barn->refesh();
    ASSERT_NE(barn->getShield(), nullptr);
    driver.sleep(2.5F);
    EXPECT_EQ(barn->getShield(), nullptr);
    // The time has run out by now, so a barn that looked at the shield's kind and not at its time
    // would put it back here.
    barn->refesh();
    EXPECT_EQ(barn->getShield(), nullptr) << "and a spent one is not drawn again";
}

TEST_F(FarmMapBuildings, TheHouseBurstsWhenTheServerReportsItsNextLevel) {
    auto* house = drawn<HouseItem>(FarmMetaType::House).front();
    const int before = house->getCellInfo().metaid;
    // The experience is written into the server's farm before the upgrade is asked for, so that
    // the request meets a player of level 2.
    serverFarm(QNFarmManager::myUserId()).exp = server::farm::expForLevel(2);
    farm().upgradeFarmItem(house->getCellInfo().id);
    driver.waitUntil([&] { return house->isUpgrading(); }, "the building site");
    // The burst may not have been made yet or may be there but hidden; both count as no burst.
    EXPECT_TRUE(!house->getLevelUp() || !house->getLevelUp()->isVisible()) << "no burst while it is built";
    // Ends the building at once, so the test need not sit through the building time.
    farm().quickUpgradeFarmItem(house->getCellInfo().id);
    driver.waitUntil([&] { return house->getLevelUp() && house->getLevelUp()->isVisible(); }, "the burst");
    EXPECT_TRUE(house->getLevelUp()->isActive());
    EXPECT_NE(house->getCellInfo().metaid, before);
    EXPECT_FALSE(house->isUpgrading());
    shotNow("house-levelup");
}

// The farm's barns have one level, so the server's news of a next one is told here.
TEST_F(FarmMapBuildings, ABarnInSightBurstsWhenItsNextLevelIsReported) {
    const auto known = farm().getFarmItem(QNFarmManager::myUserId(), barn->getCellInfo().id);
    ASSERT_TRUE(known);
    // A copy keeps the id and place of the barn, so the news finds the drawn item, and the
    // manager's own item is not changed by the test's hand.
    auto building = makeRef<QNFarmItem>(*known);
    building->setUpgradeTime(QNSettingFarm::getInstance()->timenow());
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPGRADE_FARM_ITEM, ResultList::of(0, true, building));
    // Long enough for a burst set off by the start of the work to show up.
    driver.sleep(1.5F);
    EXPECT_EQ(barn->getLevelUp(), nullptr) << "no burst while it is built";
    auto next = makeRef<QNFarmItem>(*known);
    next->setMetaId(known->getMetaId() + 1);
    // The two messages are laid out differently: the start of an upgrade carries the item third,
    // after 0 and true, while the update carries it first.
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPDATE_FARM_ITEM, ResultList::of(next, 0));
    driver.waitUntil([&] { return barn->getLevelUp() && barn->getLevelUp()->isVisible(); }, "the burst");
    EXPECT_TRUE(barn->getLevelUp()->isActive());
    shotNow("barn-levelup");
}

// The farm's first level knows no higher tower, so the next one is told here.
TEST_F(FarmMapBuildings, AWatchtowerIsABuildingSiteUntilItsNextLevelAndThenBursts) {
    DefenderBase* tower = buyWatchtower();
    ASSERT_NE(tower, nullptr);
    const auto known = farm().getFarmItem(QNFarmManager::myUserId(), tower->getCellInfo().id);
    auto started = makeRef<QNFarmItem>(*known);
    started->setUpgradeTime(QNSettingFarm::getInstance()->timenow());
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPGRADE_FARM_ITEM, ResultList::of(0, true, started));
    driver.waitUntil([&] { return tower->isUpgrading(); }, "the building site");
    EXPECT_TRUE(!tower->getLevelUp() || !tower->getLevelUp()->isVisible());
    // Copied from the known item and not from the started one, on which the building time was set.
    // The type goes from 3101 to 3102.
    auto next = makeRef<QNFarmItem>(*known);
    next->setMetaId(kWatchtower + 1);
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPDATE_FARM_ITEM, ResultList::of(next, 0));
    driver.waitUntil([&] { return tower->getLevelUp() && tower->getLevelUp()->isVisible(); }, "the burst");
    EXPECT_FALSE(tower->isUpgrading());
    EXPECT_EQ(tower->getCellInfo().metaid, kWatchtower + 1);
    shotNow("tower-levelup");
}

TEST_F(FarmMapBuildings, AHorseStationedInAWatchtowerStandsGuardAtOnce) {
    DefenderBase* tower = buyWatchtower();
    ASSERT_NE(tower, nullptr);
    // The list of horses comes from the server, and front() needs at least one in it.
    driver.waitUntil([] { return !farm().getAttackHorses().empty(); }, "the horses");
    const auto horse = farm().getAttackHorses().front();
    EXPECT_FALSE(tower->hasGuard());
    farm().setDefendHorse(horse->horseId, tower->getCellInfo().id);
    driver.waitUntil([&] { return tower->hasGuard(); }, "the guard at the tower");
    EXPECT_EQ(tower->getDefender().horseid, static_cast<int>(horse->horseId));
    EXPECT_TRUE(QNSettingFarm::getInstance()->isFlag(FarmFlag::AddHero)) << "the hint at the first tower is done";
    // A second more would show a guard that appears at the request and is taken away by later
    // news.
    driver.sleep(1);
    EXPECT_TRUE(tower->hasGuard()) << "and stays";
}

}  // namespace
}  // namespace tovin::test
