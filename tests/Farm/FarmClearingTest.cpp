/*
 * Checks how stones and other objects leave the farm's grid, and what the server then stores. The
 * tests compare three records that change at different moments: the grid's list of items, the
 * layout matrix with an anchor or land number in each held cell, and the compressed layout on the
 * server. The fixture taps a stone, offers it a hammer and counts stones in the stored layout. A
 * last test, outside the fixture, enters a farm whose first layout is missing.
 */
#include "Engine/Services/Codec.h"
#include "FarmWorld/AnimItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

// The hammer's id, used both as the key in the server's tools and in the item offered to the grid.
constexpr int kHammer = 2101;

// A new farm's layout comes with trees, boulders and a pond; the player clears them with the tools.
class FarmClearing : public FarmScreen {
protected:
    void SetUp() override { enterFarm("AnimItem"); }

    // Holds the stone: a tap selects it, as the option bar expects before it offers the hammer.
    Ref<Touch> select(FarmItem& item) {
        // One touch begins and ends at the same point, so the map takes it for a tap and not a
        // drag. It is returned so that the tool is used at that very spot.
        auto touch = makeRef<Touch>(1, middleOf(item));
        map->onTouchBegan(*touch);
        map->onTouchEnded(*touch);
        EXPECT_EQ(grid->getSelectedItem().get(), &item);
        return touch;
    }

    // The stone must be selected first, and the offer must lie between the start and stop calls,
    // as in a drag from the option bar. `held` is only what the grid is told; the server's own
    // count is set separately by the tests. Returns how many hammers were used, 0 for a refusal.
    int useHammer(FarmItem& stone, int held) {
        const auto touch = select(stone);
        grid->onStartSelect();
        const int used = grid->onTouchItem({ItemObjectType::Hammer, held, kHammer}, *touch);
        grid->onStopSelect();
        return used;
    }

    // A cell on land still to be bought holds the land's number, from kFirstLand up; on the farm's
    // own ground it holds the anchor of what stands there. Null if there is no such stone.
    AnimItem* stoneWhere(bool onLockedLand) const {
        for (auto* stone : drawn<AnimItem>(FarmMetaType::Stone)) {
            const int value = grid->getLayout().matrix[stone->getCellInfo().pos];
            if ((value >= farm_grid::kFirstLand) == onLockedLand) return stone;
        }
        return nullptr;
    }

    // Counts in the server's copy, not the client's. A layout that cannot be unpacked gives -1,
    // which no expected count equals, so a wait simply goes on until one is stored.
    int storedStones() {
        const auto document = codec::decompressFromText(serverFarm(QNFarmManager::myUserId()).layout, 1 << 20);
        if (!document) return -1;
        int count = 0;
        // The step past the start of each match keeps the search from finding the same one for
        // ever.
        for (std::size_t at = 0; (at = document->find("\"type\":13", at)) != std::string::npos; ++at) ++count;
        return count;
    }
};

TEST_F(FarmClearing, TheFirstLayoutPlacesTreesStonesAndAPondAndTheServerKeepsIt) {
    EXPECT_GE(drawn<AnimItem>(FarmMetaType::Tree).size(), 8u);
    EXPECT_GE(drawn<AnimItem>(FarmMetaType::Stone).size(), 3u);
    EXPECT_EQ(drawn<AnimItem>(FarmMetaType::Water).size(), 1u);
    for (const auto& item : grid->getItems()) {
        const auto& cell = item->getCellInfo();
        if (!FarmMetaType::isNatural(cell.type)) continue;
        EXPECT_FALSE(cell.image.empty()) << "the map names the picture of " << cell.id;
        const int value = grid->getLayout().matrix[cell.pos];
        EXPECT_TRUE(value == cell.pos || value >= farm_grid::kFirstLand) << "its cell is held, at " << cell.pos;
    }
    driver.waitUntil([&] { return storedStones() == 4; }, "the layout written back to the server");
}

TEST_F(FarmClearing, AHammerBreaksAStoneAndTheFarmForgetsIt) {
    serverFarm(QNFarmManager::myUserId()).tools[kHammer] = 1;
    // The first layout must be stored before the stone is broken; only then does the later count
    // of 3 show a second write.
    driver.waitUntil([&] { return storedStones() == 4; }, "the first layout on the server");
    auto* stone = stoneWhere(false);
    ASSERT_NE(stone, nullptr);
    // Keeps the stone alive once the grid and its parent let go of it, as it is still asked for
    // its parent below.
    const Ref<FarmItem> held(stone);
    const int cell = stone->getCellInfo().pos;

    EXPECT_EQ(useHammer(*stone, 1), 1);
    EXPECT_EQ(std::ranges::count(grid->getItems(), held), 0) << "off the grid's list at once";
    EXPECT_EQ(grid->getLayout().matrix[cell], farm_grid::kFree);
    // The list and the matrix change within the call, but the node stays on the map until it has
    // fallen, and the server hears later still. Hence the waits from here on.
    driver.waitUntil([&] { return !held->getParent(); }, "the stone fallen and gone");
    driver.waitUntil([&] { return serverFarm(QNFarmManager::myUserId()).tools[kHammer] == 0; }, "the hammer used up");
    driver.waitUntil([&] { return storedStones() == 3; }, "the layout without the stone");
}

TEST_F(FarmClearing, AStoneStaysWithoutAHammerOrOnALandNotYetBought) {
    struct Case {
        const char* what;
        bool onLockedLand;
        int held;
    };
    // Each case has a single reason for refusal: the first stone stands on free ground but no
    // hammer is held, the second has a hammer but stands on locked land.
    for (const auto& [what, onLockedLand, held] : {Case{"no hammer", false, 0}, Case{"locked land", true, 1}}) {
        SCOPED_TRACE(what);
        auto* stone = stoneWhere(onLockedLand);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(useHammer(*stone, held), 0);
        EXPECT_FALSE(stone->isRemoved());
        EXPECT_EQ(std::ranges::count(grid->getItems(), Ref<FarmItem>(stone)), 1);
    }
}

// An object dropped where another already stands never held those cells, so taking it away leaves them marked.
TEST_F(FarmClearing, AnObjectOverAnotherClearsNoCellOnItsWayOut) {
    const auto house = drawn<FarmItem>(FarmMetaType::House).front();
    const int cell = house->getCellInfo().pos;
    auto deco = makeRef<QNCell>();
    deco->type = FarmMetaType::StillDecoration;
    deco->pos = cell;
    deco->w = deco->h = 2;
    const auto item = DecoImage::create(deco);
    grid->addItem(item);
    // Unmarked means that the grid did not give it the cells, and removal must respect that.
    EXPECT_FALSE(item->isMarked());
    grid->removeItem(item);
    EXPECT_EQ(grid->getLayout().matrix[cell], cell) << "the house still holds its anchor";
    // In a grid of 30 by 30, 31 further is one step along both axes: another cell of the house,
    // which carries the house's anchor too.
    EXPECT_EQ(grid->getLayout().matrix[cell + 31], cell);
}

TEST_F(FarmClearing, ABoulderOnALandIsBrokenOnceTheLandIsBought) {
    auto* stone = stoneWhere(true);
    ASSERT_NE(stone, nullptr);
    const int cell = stone->getCellInfo().pos;
    // Taken before the purchase, as the cell then changes from the land's number to the boulder's
    // own anchor.
    const int land = grid->getLayout().matrix[cell];
    serverFarm(QNFarmManager::myUserId()).tools[kHammer] = 1;
    QNFarmManager::getInstance()->expandFarmSize(land);
    driver.waitUntil([&] { return grid->getLayout().matrix[cell] == cell; }, "the land bought, the boulder on it");
    EXPECT_EQ(std::ranges::count(grid->getLayout().matrix, land), 0) << "every cell of the land is the farm's";
    EXPECT_EQ(std::ranges::count(serverFarm(QNFarmManager::myUserId()).landsUnlocked, land), 1);
    EXPECT_EQ(useHammer(*stone, 1), 1);
}

// Without its first layout the farm still shows what the server lists, and writes no empty layout over it.
TEST(FarmWithoutLayout, AFarmWhoseLayoutCannotBeHadShowsTheServersListsAndStoresNothing) {
    // The folder is declared before the driver, so it is destroyed after it and outlasts the game
    // that uses it.
    TempFolder data;
    GameDriver driver{{.dataFolder = data.path()}};
    // Must come before the guest enters, or the layout could already have been fetched.
    driver.server().replaceWebFile("/resource/tovin/farm/jsonfarm", std::nullopt);
    driver.enterAsGuest();
    Script script(driver, std::cout);
    driver.addSteps(script);
    script.run("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
    // Leaves time for a mistaken write to reach the server, so that the empty layout checked at
    // the end means something.
    driver.sleep(2);
    auto* map = dynamic_cast<MapFarm*>(Stage::getInstance()->getRunningScene()->getChildByTag(MapFarm::kTag));
    ASSERT_NE(map, nullptr);
    const auto& items = map->getFarmMaxtrix()->getItems();
    EXPECT_TRUE(std::ranges::none_of(
        items, [](const auto& item) { return FarmMetaType::isNatural(item->getCellInfo().type); }));
    EXPECT_GE(items.size(), 7u) << "the buildings and fields";
    EXPECT_TRUE(
        driver.server().game().service<server::FarmService>()->farmOf(QNFarmManager::myUserId()).layout.empty());
}

}  // namespace
}  // namespace tovin::test
