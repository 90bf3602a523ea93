// The farm's grid and its buildings on the own farm, through the real screens, socket and server: the buttons of a
// watchtower, a barn's shield and its next level, a field that falls in a battle, and the locked lands around.
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/ActionItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/DirtItem.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Screen/Routes.h"
#include "tests/Farm/FarmScreen.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

constexpr int kWatchtower = 3101;
constexpr std::int64_t kTowerId = 9101;
constexpr int kShieldRecipe = 5;

class ReviewWorld : public FarmScreen {
protected:
    static QNFarmManager& farm() { return *QNFarmManager::getInstance(); }

    // The types of the option bar's buttons now in sight, and the one of that type.
    static std::vector<int> buttonsInSight() {
        std::vector<int> types;
        for (const auto& seen : Sight().find(Target::node("QNItemControl"))) {
            types.push_back(static_cast<QNItemControl*>(seen.node.get())->getItem().type);
        }
        return types;
    }
    static Node* buttonOf(int type) {
        for (const auto& seen : Sight().find(Target::node("QNItemControl"))) {
            if (static_cast<QNItemControl*>(seen.node.get())->getItem().type == type) return seen.node.get();
        }
        return nullptr;
    }

    void tapAndWaitForTheBar(const Node& item, const char* what) {
        driver.tap(middleOf(item));
        auto* bar = &findNode<FarmUI>()->getOptionBar();
        driver.waitUntil([&] { return bar->isVisible(); }, what);
        driver.sleep(0.6F);
    }

    template <class Item>
    Item& first(int type) {
        const auto items = drawn<Item>(type);
        EXPECT_FALSE(items.empty());
        return *items.front();
    }
};

// The option bar of a watchtower lies off the tower: its buttons still act on the tower, and it offers to take a
// guard out only while one stands there.
TEST_F(ReviewWorld, ATowersButtonsStationAndReleaseItsGuard) {
    driver.enterAsGuest();
    finishFarmTutorial();
    const int me = QNFarmManager::myUserId();
    serverFarm(me).items.push_back({.id = kTowerId,
                                    .type = FarmMetaType::Defender,
                                    .metaId = kWatchtower,
                                    .cell = FarmMatrix::getPosFormCellXY(3, 17)});
    play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DefenderBase");
    grid = findNode<MapFarm>()->getFarmMaxtrix();
    auto& tower = first<DefenderBase>(FarmMetaType::Defender);
    ASSERT_FALSE(tower.hasGuard());
    driver.waitUntil([&] { return tower.getContentSize().width > 0; }, "the tower's picture");
    tapAndWaitForTheBar(tower, "the tower's buttons");
    EXPECT_EQ(buttonsInSight().size(), 2u) << "station a guard, open the panel";
    ASSERT_NE(buttonOf(ItemObjectType::StationDefender), nullptr);
    driver.tap(middleOf(*buttonOf(ItemObjectType::StationDefender)));
    driver.waitFor(Target::node("QNAddDefender"));
    // The dialog's choice, as a row of it sends it.
    const auto horses = driver.server().game().hub().horses.ownedBy(me);
    ASSERT_FALSE(horses.empty());
    farm().setDefendHorse(horses.front().id, static_cast<int>(kTowerId));
    driver.waitUntil([&] { return tower.hasGuard(); }, "the guard at the tower");
    EXPECT_EQ(tower.getDefender().horseid, static_cast<int>(horses.front().id));

    driver.tap(Target::picture("farm/exit.png"));
    driver.sleep(1);
    tapAndWaitForTheBar(tower, "the guarded tower's buttons");
    ASSERT_NE(buttonOf(ItemObjectType::RemoveDefender), nullptr) << "a guard to release";
    driver.tap(middleOf(*buttonOf(ItemObjectType::RemoveDefender)));
    driver.waitUntil([&] { return !tower.hasGuard(); }, "the guard gone");
    driver.waitUntil([&] { return farm().getHorseDefender(me, static_cast<int>(kTowerId)) == nullptr; },
                     "the server's guard released");
}

// A shield laid on a barn stands over it as soon as the server has it on the barn.
TEST_F(ReviewWorld, AShieldStandsOverTheBarnItProtects) {
    enterFarm("BarnItem");
    server::market::MarketShops(driver.server().game().hub().database)
        .changeStock(QNFarmManager::myUserId(), {FarmMetaType::Shield, kShieldRecipe, 0}, 1);
    farm().pullFarmProductList();
    driver.waitUntil([] { return farm().getItemRecipeMeta(kShieldRecipe) != nullptr; }, "the shield held");
    auto& barn = first<BarnItem>(FarmMetaType::Barn);
    ASSERT_FALSE(barn.isShielded());

    Touch touch(1, grid->convertToWorldSpace(barn.getPosBattle()));
    grid->onEventWeaspon(kShieldRecipe, FarmMetaType::Shield, touch);
    driver.waitUntil([&] { return barn.isShielded(); }, "the shield over the barn");
    EXPECT_GT(barn.getBarn().protectionTime, QNSettingFarm::getInstance()->timenow());
}

// The server reports the barn at its next level: the barn bursts and draws itself again.
TEST_F(ReviewWorld, AnUpgradedBarnBurstsIntoItsNextLevel) {
    enterFarm("BarnItem");
    auto& barn = first<BarnItem>(FarmMetaType::Barn);
    const auto listed = farm().getFarmItems(QNFarmManager::myUserId(), FarmMetaType::Barn);
    ASSERT_FALSE(listed.empty());
    auto started = makeRef<QNFarmItem>(*listed.front());
    started->setUpgradeTime(QNSettingFarm::getInstance()->timenow());
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPGRADE_FARM_ITEM,
                   ResultList::of(started->getItemID(), true, started));
    driver.sleep(1.5F);
    const auto bursting = [&] {
        for (const auto& child : barn.getChildren()) {
            const auto* burst = dynamic_cast<const ParticleSystem*>(child.get());
            if (burst && burst->isVisible() && burst->isActive()) return true;
        }
        return false;
    };
    EXPECT_FALSE(bursting()) << "a building site until the server says more";

    auto next = makeRef<QNFarmItem>(*started);
    next->setMetaId(started->getMetaId() + 1);
    next->setUpgradeTime(0);
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPDATE_FARM_ITEM, ResultList::of(next, 0));
    driver.waitUntil(bursting, "the level-up burst");
    EXPECT_EQ(barn.getCellInfo().metaChanged, 0) << "seen once";
}

// A field whose strength a battle has taken falls with its crop and stays bare, though its crop would ripen on.
TEST_F(ReviewWorld, AFieldDestroyedInABattleStaysBare) {
    enterFarm("DirtItem");
    DirtItem* field = nullptr;
    driver.waitUntil(
        [&] {
            for (auto* plot : drawn<DirtItem>(FarmMetaType::Plot)) {
                if (plot->getCropSprite()) field = plot;
            }
            return field != nullptr;
        },
        "a field with its crop drawn");
    auto& dirt = field->getDirt();
    // Ill in two seconds: the clock would draw it again.
    dirt.illtime = static_cast<int>(QNSettingFarm::getInstance()->timenow()) + 2;
    dirt.hp = 0;
    driver.sleep(1.2F);
    EXPECT_EQ(field->getCropSprite(), nullptr);
    driver.sleep(3);
    EXPECT_EQ(field->getCropSprite(), nullptr) << "nothing grows on a fallen field";
}

// A locked land's tiles lie where a touch finds that land.
TEST_F(ReviewWorld, LockedLandIsDrawnOnTheCellsItLocks) {
    enterFarm("HouseItem");
    std::vector<Node*> tiles;
    std::function<void(Node&)> collect = [&](Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
            sprite && sprite->shownPicture() == "farm/shape1.png")
            tiles.push_back(&node);
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*grid);
    ASSERT_GT(tiles.size(), 10u);
    for (const Node* tile : tiles) {
        const Point inGrid = grid->convertToNodeSpace(tile->getParent()->convertToWorldSpace(tile->getPosition()));
        const int cell = grid->getPosFormXYOver(inGrid);
        ASSERT_GE(cell, 0);
        EXPECT_GE(grid->getLayout().matrix[cell], farm_grid::kFirstLand) << "cell " << cell;
    }
}

// The first weapon picked at home shows a hand where it may be laid, until one has been laid.
TEST_F(ReviewWorld, AHandShowsWhereTheFirstTrapGoesUntilOneIsLaid) {
    enterFarm("HouseItem");
    server::market::MarketShops held(driver.server().game().hub().database);
    const int me = QNFarmManager::myUserId();
    for (const auto& [metaType, metaId] : {std::pair{FarmMetaType::Bomb, 1}, {FarmMetaType::Healing, 4}})
        (void)held.changeStock(me, {metaType, metaId, 0}, 1);
    farm().pullFarmProductList();
    driver.waitUntil([] { return farm().getCountWeaponDefen() == 1; }, "the weapons held");
    const auto hand = [&] { return grid->getChildByTag<Node>(99); };

    grid->onEvent(1, FarmMetaType::Bomb);
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(hand()->getPosition(), grid->getPosTuto(0)) << "on a free cell";
    const int cell = grid->getPosFormXYOver(grid->getPosTuto(0) + Point{0, 50});
    ASSERT_EQ(grid->getLayout().matrix[cell], 0);
    Touch touch(1, grid->convertToWorldSpace(grid->getPosTuto(0) + Point{0, 50}));
    grid->onEventWeaspon(1, FarmMetaType::Bomb, touch);
    EXPECT_EQ(hand(), nullptr) << "laid";
    grid->onEvent(1, FarmMetaType::Bomb);
    EXPECT_EQ(hand(), nullptr) << "once is enough";
}

// A crop passed over two hungry foals feeds as many as it has units for; each foal fed sees a sheaf and its experience
// fly, and one left over is told that the crops ran out.
TEST_F(ReviewWorld, ACropFeedsAsManyFoalsAsItHasUnits) {
    enterFarm("BarnItem");
    auto& own = serverFarm(QNFarmManager::myUserId());
    const auto barnItem = std::ranges::find(own.items, server::farm::kind::Barn, &server::farm::Item::type);
    ASSERT_NE(barnItem, own.items.end());
    own.foals.push_back({.id = 99001, .barnId = barnItem->id, .metaId = 101});
    own.foals.push_back({.id = 99002, .barnId = barnItem->id, .metaId = 101});
    struct Case {
        int count;
        int fed;
        bool runsOut;
    };
    for (const auto& [count, fed, runsOut] : {Case{1, 1, true}, Case{2, 2, false}}) {
        SCOPED_TRACE(count);
        for (auto& foal : own.foals) foal.lastEat = foal.digestedAt = 0;
        routes::goFriend(QNFarmManager::myUserId());
        driver.waitUntil([&] { return !findNode<LoadingUI>() && findNode<BarnItem>(); }, "the farm reloaded");
        map = findNode<MapFarm>();
        grid = map->getFarmMaxtrix();
        auto& barn = first<BarnItem>(FarmMetaType::Barn);
        const auto& horses = barn.getBarn().horses;
        driver.waitUntil([&] { return horses.size() == 2 && horses[0]->node && horses[1]->node; }, "both foals drawn");
        // Side by side under one finger.
        horses[1]->node->stopAllActions();
        horses[1]->node->setPosition(horses[0]->node->getPosition());
        barn.unschedule("updateHorse");
        const Point at = barn.convertToWorldSpace(horses[0]->node->getPosition() + Point{0, 20});
        auto touch = makeRef<Touch>(1, at);
        map->onTouchBegan(*touch);
        map->onTouchEnded(*touch);
        ASSERT_TRUE(barn.getSelectCell());
        const auto flights = [&] {
            return std::ranges::count_if(grid->getChildren(), [](const auto& child) {
                return dynamic_cast<const ActionItem*>(child.get()) != nullptr;
            });
        };
        const auto before = flights();
        grid->onStartSelect();
        EXPECT_EQ(grid->onTouchItem({ItemObjectType::Crop, count, 601}, *touch), fed);
        grid->onStopSelect();
        EXPECT_EQ(flights() - before, 2 * fed) << "a sheaf and its experience for each foal";
        if (runsOut) driver.waitFor(driver.key("notvegetables"));
        driver.sleep(2.5F);
    }
}

}  // namespace
}  // namespace tovin::test
