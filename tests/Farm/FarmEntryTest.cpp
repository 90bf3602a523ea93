/*
 * Opens the own farm from the lobby and compares it with what the server and the grid's rules say.
 * The first test checks the owner, buildings, fields and the marks of each footprint; the second
 * sows through the farm manager, without touches, and follows the crops over minutes of game time.
 * The third asks the grid itself about footprints and positions at its edges.
 */
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmEntry : public GameTest {
protected:
    // From the lobby's farm building to the own farm, drawn.
    MapFarm& enterFarm() {
        driver.enterAsGuest();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        auto* map = findNode<MapFarm>();
        EXPECT_NE(map, nullptr);
        return *map;
    }

    // Keeps the order of the grid's items, which the tests rely on: index 0 is the ripe field, 1
    // is bare, and 1 and 2 are the ones sown.
    static std::vector<DirtItem*> plots(const MapFarm& map) {
        std::vector<DirtItem*> found;
        for (const auto& item : map.getFarmMaxtrix()->getItems()) {
            if (auto* plot = dynamic_cast<DirtItem*>(item.get())) found.push_back(plot);
        }
        return found;
    }
};

TEST_F(FarmEntry, TheLobbysFarmBuildingOpensTheOwnFarmAsTheServerHasIt) {
    MapFarm& map = enterFarm();
    const auto* grid = map.getFarmMaxtrix();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getUserId(), QNFarmManager::myUserId());

    int buildings = 0;
    for (const auto& item : grid->getItems()) {
        // The house, the storehouse and the market stall all pass this cast, so the count below
        // covers the three.
        if (!dynamic_cast<HouseItem*>(item.get())) continue;
        ++buildings;
        // Its figure came in the downloaded package.
        driver.waitUntil([&] { return !item->getChildren().empty(); }, "the building's figure");
    }
    EXPECT_EQ(buildings, 3) << "house, storehouse and market stall";

    const auto fields = plots(map);
    ASSERT_EQ(fields.size(), 3u);
    driver.waitUntil([&] { return fields[0]->getStage() == DirtStage::Ripe; }, "the ripe field");
    EXPECT_EQ(fields[1]->getStage(), DirtStage::Empty);

    // Every footprint is marked with its anchor, and no cell holds two objects; what stands on a land still to be
    // bought leaves the land's cells as they are.
    const auto& matrix = grid->getLayout().matrix;
    for (const auto& item : grid->getItems()) {
        const auto& cell = item->getCellInfo();
        if (matrix[cell.pos] >= farm_grid::kFirstLand) continue;
        EXPECT_EQ(matrix[cell.pos], cell.pos) << cell.image;
        // The last argument decides whether the object's own marks count as taken: true asks as
        // for a new object, false as for one being moved.
        EXPECT_FALSE(grid->checkPosAvaible(cell.pos, cell, true)) << "taken by itself";
        EXPECT_TRUE(grid->checkPosAvaible(cell.pos, cell, false)) << "but it may stay where it is";
    }
}

TEST_F(FarmEntry, ACropSownOnTheServerGrowsThroughItsPicturesToRipeAndFallsIllWhenLeft) {
    MapFarm& map = enterFarm();
    DirtItem* field = plots(map).at(1);
    // Sown along with the other but not harvested, so that it can be watched until it falls ill.
    DirtItem* left = plots(map).at(2);
    QNFarmManager::getInstance()->plantSeedOnDirt(601, 6, field->getDirt().dirtId);
    QNFarmManager::getInstance()->plantSeedOnDirt(601, 6, left->getDirt().dirtId);
    driver.waitUntil([&] { return field->getStage() == DirtStage::Planted; }, "the sown field");
    // Wheat grows for 120 seconds and changes picture halfway: 61 is past the half, and 61 + 60 =
    // 121 is past the whole.
    driver.sleep(61);
    driver.waitUntil([&] { return field->getStage() == DirtStage::Growing; }, "the growing field");
    driver.sleep(60);
    driver.waitUntil([&] { return field->getStage() == DirtStage::Ripe; }, "the ripe field");

    QNFarmManager::getInstance()->harvestSeedOnDirt(field->getDirt().dirtId);
    driver.waitUntil([&] { return field->getStage() == DirtStage::Empty; }, "the harvested field");
    EXPECT_EQ(field->getDirt().seedMetaId, 0);

    // Wheat waits ten minutes ripe, then falls ill.
    driver.sleep(590);
    EXPECT_EQ(left->getStage(), DirtStage::Ripe);
    driver.sleep(15);
    driver.waitUntil([&] { return left->getStage() == DirtStage::Ill; }, "the field left too long");
}

TEST_F(FarmEntry, AFootprintMustFitTheGridWithoutWrappingIntoTheNextRow) {
    MapFarm& map = enterFarm();
    const auto* grid = map.getFarmMaxtrix();
    QNCell wide;
    wide.w = 3;
    wide.h = 1;
    // Not placed anywhere, so there are no marks of its own to consider.
    wide.pos = -1;
    struct Case {
        int x;
        int y;
        bool fits;
    };
    // Row 18 is free from column 0 to 20.
    const Case cases[] = {{0, 18, true}, {18, 18, true}, {19, 18, false}, {28, 18, false}, {0, 0, false}};
    for (const auto& [x, y, fits] : cases) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(grid->checkPosAvaible(FarmMatrix::getPosFormCellXY(x, y), wide, true), fits);
    }
    // The far corner of the grid, and a point beyond it.
    const Point corner = grid->getXYFormPos(899);
    EXPECT_EQ(grid->getPosFormXY(corner + Point{0, 10}), 899);
    EXPECT_EQ(grid->getPosFormXYOver(corner + Point{0, -500}), -1);
}

}  // namespace
}  // namespace tovin::test
