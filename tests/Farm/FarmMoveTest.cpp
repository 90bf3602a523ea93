/*
 * Drags the farm's storehouse by touch and follows it through the drawn item, the grid's layout
 * and the server's farm. The fixture enters the farm with the tutorial done and finds the
 * storehouse; dragStorageTo() then presses, waits, moves and lets go. One test drops it on the
 * house, where it must return to its cell, the other on free ground, where it must stay.
 */
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmMove : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node HouseItem");
        map = findNode<MapFarm>();
        ASSERT_NE(map, nullptr);
        grid = map->getFarmMaxtrix();
        for (const auto& item : grid->getItems()) {
            if (item->getCellInfo().type == FarmMetaType::Storage) storage = item;
        }
        ASSERT_TRUE(storage);
    }

    // A point of the screen over the middle of that cell, which lies above and to the left of its items' anchor.
    Point overCell(int index) const {
        // The grid is asked which cell each candidate point falls in, and the first that gives the
        // wanted cell is used, so a drag cannot end next to its target unnoticed.
        const Point anchor = grid->getXYFormPos(index);
        for (const Point offset : {Point{-12.5F, 58.3F}, Point{0, 0}}) {
            if (grid->getPosFormXYOver(anchor + offset) == index) return grid->convertToWorldSpace(anchor + offset);
        }
        ADD_FAILURE() << "no point over cell " << index;
        return {};
    }

    // Holds the storehouse, drags it over that cell and lets go there.
    void dragStorageTo(int index, Color expectedTint) {
        const Rect box = storage->getBoundingBox();
        auto touch = makeRef<Touch>(1, grid->convertToWorldSpace({box.x + box.width / 2, box.y + box.height / 2}));
        map->onTouchBegan(*touch);
        // The press has to last before the storehouse comes loose; moves made earlier would not
        // carry it.
        driver.sleep(1.2F);
        ASSERT_TRUE(grid->isPlacing()) << "a long press picks the storehouse up";
        // The finger first goes over the cell where the storehouse stands, then over the target.
        for (const Point step : {overCell(storage->getCellInfo().pos), overCell(index)}) {
            touch->moveTo(step);
            map->onTouchMoved(*touch);
        }
        farmShot(driver, "moving-" + std::to_string(index));
        // Tint and drawing order belong to the drag, so they are checked before the finger lifts.
        EXPECT_EQ(storage->getTint(), expectedTint);
        EXPECT_EQ(storage->getZOrder(), 2000) << "drawn above the farm while it is dragged";
        map->onTouchEnded(*touch);
    }

    MapFarm* map = nullptr;
    FarmMatrix* grid = nullptr;
    Ref<FarmItem> storage;
};

TEST_F(FarmMove, AStorehouseDraggedOntoTheHouseTurnsRedAndGoesHome) {
    const int home = storage->getCellInfo().pos;
    int houseCell = 0;
    for (const auto& item : grid->getItems()) {
        if (item->getCellInfo().type == FarmMetaType::House) houseCell = item->getCellInfo().pos;
    }
    // The server is told the cell it is let go on, even its own: this one has it elsewhere until then.
    auto& items = driver.server().game().service<server::FarmService>()->farmOf(QNFarmManager::myUserId()).items;
    auto& held = *std::ranges::find(items, server::farm::kind::Storage, &server::farm::Item::type);
    // Without this the server's cell would equal home from the start and the wait at the end would
    // prove nothing.
    held.cell = FarmMatrix::getPosFormCellXY(3, 17);
    dragStorageTo(houseCell + 1, Color{255, 150, 150});
    EXPECT_EQ(storage->getCellInfo().pos, home);
    // A covered cell of the layout holds the index of its item's own cell, and a free one holds 0.
    EXPECT_EQ(grid->getLayout().matrix[home], home) << "its footprint is still marked";
    EXPECT_TRUE(grid->isPlacing()) << "still picked up";
    driver.waitUntil([&] { return held.cell == home; }, "its own cell told to the server");
}

TEST_F(FarmMove, AStorehouseDroppedOnFreeGroundStaysThereOnTheServerToo) {
    const int home = storage->getCellInfo().pos;
    const int target = FarmMatrix::getPosFormCellXY(3, 17);
    dragStorageTo(target, Color{200, 200, 200});
    EXPECT_EQ(storage->getCellInfo().pos, target);
    EXPECT_EQ(grid->getLayout().matrix[home], 0) << "the old footprint is free";
    EXPECT_EQ(grid->getLayout().matrix[target], target);

    // The farm as the server now sends it.
    QNFarmManager::getInstance()->pullFarmProfile(QNFarmManager::myUserId());
    // The manager may still hold the old list for a while, so it is asked until the new place
    // appears. getPosX() is compared with the whole cell index here, not with a column.
    driver.waitUntil(
        [&] {
            const auto items =
                QNFarmManager::getInstance()->getFarmItems(QNFarmManager::myUserId(), FarmMetaType::Storage);
            return !items.empty() && items.front()->getPosX() == target;
        },
        "the moved storehouse on the server");
}

}  // namespace
}  // namespace tovin::test
