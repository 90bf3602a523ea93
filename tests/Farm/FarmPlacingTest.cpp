#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/AnimItem.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/QNFarmHorse.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/Model/QNFarmItemMeta.h"
#include "Network/Farm/Model/QNFarmProductionTask.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr int kBarn = 401;
constexpr int kField = 501;
constexpr int kWorkshop = 3201;

// The shop hands the grid a bought object under the finger; the player drags it to its place and lets go.
class FarmPlacing : public FarmScreen {
protected:
    void SetUp() override { enterFarm("AnimItem"); }

    // The world point over the middle of that cell.
    Point overCell(int index) const {
        const Point anchor = grid->getXYFormPos(index);
        for (const Point offset : {Point{0, 50}, Point{-12.5F, 58.3F}}) {
            if (grid->getPosFormXYOver(anchor + offset) == index) return grid->convertToWorldSpace(anchor + offset);
        }
        ADD_FAILURE() << "no point over cell " << index;
        return {};
    }

    // Buys, drags from one cell to another and lets go; answers the item that was placed, or null.
    Ref<FarmItem> place(int metaId, int from, int to, Color* tintOnTheWay) {
        const auto meta = QNFarmManager::getInstance()->getItemMeta(metaId);
        EXPECT_TRUE(meta);
        if (!meta) return nullptr;
        auto touch = makeRef<Touch>(1, overCell(from));
        grid->onBuyItem(*meta, *touch);
        const Ref<FarmItem> item = grid->getSelectedItem();
        EXPECT_TRUE(item && item->isNew());
        for (const Point step : {overCell(from), overCell(to)}) {
            touch->moveTo(step);
            map->onTouchMoved(*touch);
        }
        if (item && tintOnTheWay) *tintOnTheWay = item->getTint();
        EXPECT_EQ(grid->getPosFormXY(grid->convertToNodeSpace(touch->getLocation())), to) << "the map stood still";
        map->onTouchEnded(*touch);
        return std::ranges::count(grid->getItems(), item) ? item : nullptr;
    }

    static bool onScreen(Point point) { return point.x > 20 && point.x < 940 && point.y > 20 && point.y < 600; }

    // A boulder on the farm's own ground whose cell up and left lies on the screen.
    int stoneCell() const {
        for (auto* stone : drawn<AnimItem>(FarmMetaType::Stone)) {
            const int cell = stone->getCellInfo().pos;
            if (grid->getLayout().matrix[cell] == cell && onScreen(overCell(cell - 31))) return cell;
        }
        return -1;
    }

    void answerPurchase(int cell, bool ok, std::int64_t itemId) {
        auto item = makeRef<QNFarmItem>();
        item->setItemID(itemId);
        item->setPosX(cell);
        if (ok) {
            postSceneEvent(MessageCommand::GameHall, FarmMessageCode::BUY_FARM_ITEM, ResultList::of(cell, ok, item, 5));
        } else {
            postSceneEvent(MessageCommand::GameHall, FarmMessageCode::BUY_FARM_ITEM, ResultList::of(cell, ok, 0));
        }
        driver.sleep(1);
    }
};

TEST_F(FarmPlacing, ABarnDroppedOverABoulderTurnsRedAndGoesBackToTheShop) {
    const int stone = stoneCell();
    ASSERT_GE(stone, 0);
    const auto before = grid->getLayout().matrix;
    const std::size_t barns = grid->getLayout().barns.size();
    const std::size_t serverItems = serverFarm(QNFarmManager::myUserId()).items.size();
    // The barn's footprint of four by four, anchored up and left of the boulder, covers it.
    Color tint{};
    const auto barn = place(kBarn, FarmMatrix::getPosFormCellXY(3, 17), stone - 1 - 30, &tint);
    EXPECT_EQ(tint, (Color{255, 150, 150}));
    EXPECT_FALSE(barn) << "taken away again";
    EXPECT_EQ(grid->getLayout().barns.size(), barns);
    EXPECT_EQ(grid->getLayout().matrix, before) << "no cell changed";
    EXPECT_FALSE(grid->isPlacing());
    driver.sleep(1);
    EXPECT_TRUE(findNode<QNFarmShop>()->isShown()) << "back in the shop";
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).items.size(), serverItems) << "nothing bought";
}

// The new workshop is handed over with its anchor on a tree's, whose cells the matrix marks with that very index:
// they are the tree's all the same, and the workshop over them is red, as the release finds.
TEST_F(FarmPlacing, AWorkshopOverATreeIsDrawnRedAndGoesBackToTheShop) {
    const auto& matrix = grid->getLayout().matrix;
    // A tree, and an anchor whose three by three cover it and nothing else.
    int tree = -1;
    int anchor = -1;
    for (auto* each : drawn<AnimItem>(FarmMetaType::Tree)) {
        const int cell = each->getCellInfo().pos;
        if (matrix[cell] != cell || !onScreen(overCell(cell))) continue;
        for (int corner = 0; corner < 9 && anchor < 0; ++corner) {
            const int at = cell - corner % 3 - 30 * (corner / 3);
            if (at < 0 || at % 30 > 27 || !onScreen(overCell(at))) continue;
            int others = 0;
            for (int k = 0; k < 9; ++k)
                others += at + k % 3 + 30 * (k / 3) != cell && matrix[at + k % 3 + 30 * (k / 3)] != 0;
            if (others == 0) anchor = at;
        }
        if (anchor >= 0) {
            tree = cell;
            break;
        }
    }
    ASSERT_GE(anchor, 0);
    const std::size_t serverItems = serverFarm(QNFarmManager::myUserId()).items.size();
    Color tint{};
    EXPECT_FALSE(place(kWorkshop, tree, anchor, &tint)) << "taken away again";
    EXPECT_EQ(tint, (Color{255, 150, 150})) << "red while it may not stand there";
    driver.sleep(1);
    EXPECT_TRUE(findNode<QNFarmShop>()->isShown()) << "back in the shop";
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).items.size(), serverItems) << "nothing bought";
}

TEST_F(FarmPlacing, ABoughtObjectWaitsOnItsCellForTheServersAnswer) {
    struct Case {
        int metaId;
        bool granted;
        int target;
    };
    const Case cases[] = {{kField, true, FarmMatrix::getPosFormCellXY(6, 12)},
                          {kBarn, false, FarmMatrix::getPosFormCellXY(3, 15)},
                          {kWorkshop, true, FarmMatrix::getPosFormCellXY(3, 17)}};
    for (const auto& [metaId, granted, target] : cases) {
        SCOPED_TRACE(metaId);
        Color tint{};
        const auto item = place(metaId, FarmMatrix::getPosFormCellXY(3, 17), target, &tint);
        EXPECT_EQ(tint, (Color{200, 200, 200}));
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isNew());
        EXPECT_EQ(item->getCellInfo().pos, target);
        EXPECT_EQ(grid->getLayout().matrix[target], target);

        answerPurchase(target, granted, 777001);
        EXPECT_EQ(std::ranges::count(grid->getItems(), item), granted ? 1 : 0);
        EXPECT_EQ(grid->getLayout().matrix[target], granted ? target : 0) << "a refused one frees its cells";
        if (granted) {
            EXPECT_FALSE(item->isNew());
            EXPECT_EQ(item->getCellInfo().id, 777001);
            EXPECT_EQ(dynamic_cast<DirtItem*>(item.get()) != nullptr, metaId == kField);
            EXPECT_EQ(dynamic_cast<WeasponHouseItem*>(item.get()) != nullptr, metaId == kWorkshop);
        }
    }
}

// A new workshop points at itself until it is first opened; what it has made hops above it, with a hand that points
// at it until the first collection, and goes when it is taken away.
TEST_F(FarmPlacing, AWorkshopPointsAtItselfAndAtItsProductsUntilEachIsFirstTouched) {
    // The workshop's recipes, by the weapons' meta ids.
    constexpr int kBomb = 1;
    constexpr int kIce = 2;
    const int target = FarmMatrix::getPosFormCellXY(3, 17);
    const auto item = place(kWorkshop, target, target, nullptr);
    ASSERT_TRUE(item);
    answerPurchase(target, true, 777002);
    auto* workshop = dynamic_cast<WeasponHouseItem*>(item.get());
    ASSERT_NE(workshop, nullptr);
    const QNCell& cell = workshop->getCellInfo();
    auto* settings = QNSettingFarm::getInstance();

    const Node* hand = workshop->getChildByTag(WeasponHouseItem::kHintTag);
    ASSERT_NE(hand, nullptr) << "a workshop never opened";
    EXPECT_EQ(hand->getPosition(), (Point{cell.w * 75.0F, cell.h * 100.0F}));
    workshop->animTouch();
    EXPECT_EQ(workshop->getChildByTag(WeasponHouseItem::kHintTag), nullptr);
    EXPECT_TRUE(settings->isFlag(FarmFlag::OpenTask));
    workshop->showtuto();
    EXPECT_EQ(workshop->getChildByTag(WeasponHouseItem::kHintTag), nullptr) << "once opened, never again";

    const std::int64_t now = settings->timenow();
    auto& tasks = workshop->getWorkshop().tasks;
    tasks.clear();
    for (const auto& [id, recipe, end] : {std::tuple{1, kBomb, now - 60},
                                          {2, kIce, now - 30},
                                          {3, kBomb, now - 20},
                                          {4, kBomb, now - 10},
                                          {5, kBomb, now + 600}}) {
        auto task = makeRef<QNFarmProductionTask>();
        task->setTaskId(id);
        task->setRecipeId(recipe);
        task->setTaskTime(end);
        tasks.push_back(task);
    }
    driver.waitUntil(
        [&] {
            workshop->refesh();
            return workshop->getProductCount() == 4;
        },
        "an icon for each finished task");
    hand = workshop->getChildByTag(WeasponHouseItem::kHintTag);
    ASSERT_NE(hand, nullptr) << "nothing collected yet";
    EXPECT_EQ(hand->getPosition(), (Point{cell.w * 75.0F, 30}));

    const auto taskIds = [&] {
        std::vector<std::int64_t> ids;
        for (const auto& task : tasks) ids.push_back(task->getTaskId());
        return ids;
    };
    struct Step {
        int count;
        std::vector<std::int64_t> left;
        std::size_t icons;
    };
    const Step steps[] = {{2, {1, 2, 5}, 2}, {0, {2, 5}, 1}, {5, {2, 5}, 1}};
    for (const auto& [count, left, icons] : steps) {
        SCOPED_TRACE(count);
        workshop->removeProduct(kBomb, count);
        EXPECT_EQ(taskIds(), left) << "the latest finished bombs first, at least one, never an unfinished one";
        EXPECT_EQ(workshop->getProductCount(), icons);
    }
}

// The farm is drawn before the queues of its workshops come: what a workshop has made shows when they do, and when
// the product's package has come.
TEST_F(FarmPlacing, WhatAWorkshopMadeShowsOnTheQueueThatComesAfterTheFarmIsDrawn) {
    constexpr std::int64_t kWorkshopId = 9001;
    constexpr int kBombRecipe = 1;
    auto& farm = serverFarm(QNFarmManager::myUserId());
    farm.items.push_back({kWorkshopId, server::farm::kWorkshopType, kWorkshop, FarmMatrix::getPosFormCellXY(3, 17)});
    farm.tasks.push_back({.id = 9002, .workshopId = kWorkshopId, .recipeId = kBombRecipe, .start = 1, .end = 2});
    goToFarm(QNFarmManager::myUserId());
    const auto workshops = drawn<WeasponHouseItem>(FarmMetaType::Workshop);
    ASSERT_EQ(workshops.size(), 1u);
    driver.waitUntil([&] { return workshops.front()->getProductCount() == 1; },
                     "the finished bomb, once its package is here");
}

// The panels take the selected object away; the news may come when nothing is selected any more.
TEST_F(FarmPlacing, TheSelectedObjectLeavesOnTheRemovalNewsAndNothingElseDoes) {
    const auto removed = [&] {
        postSceneEvent(MessageCommand::GameHall, static_cast<int>(FarmLocalEvent::ItemRemoved));
        driver.sleep(1);
    };
    const std::size_t before = grid->getItems().size();
    removed();
    EXPECT_EQ(grid->getItems().size(), before);

    auto* tree = drawn<AnimItem>(FarmMetaType::Tree).front();
    const Ref<FarmItem> held(tree);
    auto touch = makeRef<Touch>(1, middleOf(*tree));
    map->onTouchBegan(*touch);
    map->onTouchEnded(*touch);
    ASSERT_EQ(grid->getSelectedItem(), held);
    removed();
    EXPECT_EQ(grid->getItems().size(), before - 1);
    EXPECT_EQ(grid->getLayout().matrix[held->getCellInfo().pos], 0);
}

// A foal from the shop moves into the barn it is let go over; let go on open ground it goes back to the shop.
TEST_F(FarmPlacing, ABoughtFoalMovesIntoTheBarnItIsLetGoOver) {
    const auto foalMeta = QNFarmManager::getInstance()->getHorseMeta(101);
    ASSERT_TRUE(foalMeta);
    auto* barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    struct Case {
        const char* what;
        Point to;
        std::size_t horses;
    };
    const Case cases[] = {{"open ground", overCell(FarmMatrix::getPosFormCellXY(6, 12)), 0},
                          {"the barn", barn->convertToWorldSpace({300, 150}), 1}};
    for (const auto& [what, to, horses] : cases) {
        SCOPED_TRACE(what);
        const std::size_t items = grid->getItems().size();
        auto touch = makeRef<Touch>(1, overCell(FarmMatrix::getPosFormCellXY(6, 12)));
        grid->onBuyItem(*foalMeta, *touch);
        touch->moveTo(to);
        map->onTouchMoved(*touch);
        map->onTouchEnded(*touch);
        EXPECT_EQ(grid->getItems().size(), items) << "the dragged foal is gone either way";
        EXPECT_EQ(barn->getBarn().horses.size(), horses);
    }
    auto horse = makeRef<QNFarmHorse>();
    horse->setHorseId(55001);
    horse->setBarnId(barn->getCellInfo().id);
    horse->setMetaId(101);
    horse->setUserId(QNFarmManager::myUserId());
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::BUY_FARM_HORSE,
                   ResultList::of(0, std::int64_t{barn->getCellInfo().id}, true, horse));
    driver.sleep(1);
    ASSERT_EQ(barn->getBarn().horses.size(), 1u);
    EXPECT_EQ(barn->getBarn().horses[0]->id, 55001) << "the foal takes the server's id";
}

}  // namespace
}  // namespace tovin::test
