/*
 * Feeds, trains and rehouses one foal on the real farm screen and compares the drawn foal with the
 * built-in server's record. The fixture writes the foal and a training tool straight into the
 * server's farm, then reloads so that the client learns of them. The tests act through touches on
 * the map and grid, or through the farm's panels, and read the outcome on both sides. A last test
 * needs no screen and checks only how exp sets a foal's drawn size.
 */
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/BarnItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Routes.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr int kWheat = 601;
constexpr int kTrainingBar = 3001;

// A foal in the own barn, fed a sheaf of wheat and then trained, as the option bar's icons would.
class FarmFoal : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("BarnItem");
        auto& own = serverFarm(QNFarmManager::myUserId());
        const auto barn = std::ranges::find(own.items, server::farm::kind::Barn, &server::farm::Item::type);
        ASSERT_NE(barn, own.items.end());
        own.foals.push_back({.id = 99001, .barnId = barn->id, .metaId = 101});
        own.tools[kTrainingBar] = 1;
        // Home again, so that the farm is drawn as the server now has it.
        routes::goFriend(QNFarmManager::myUserId());
        driver.waitUntil([&] { return !findNode<LoadingUI>(); }, "the farm reloaded");
        // Fetched again after the reload, since the earlier pointers belong to the farm drawn
        // before it.
        map = findNode<MapFarm>();
        grid = map->getFarmMaxtrix();
        barnItem = drawn<BarnItem>(FarmMetaType::Barn).front();
        // The foal is listed before its picture exists; the tests need both, as they aim their
        // touches by the node's position.
        driver.waitUntil([&] { return !barnItem->getBarn().horses.empty() && barnItem->getBarn().horses[0]->node; },
                         "the foal drawn");
        foal = barnItem->getBarn().horses[0];
    }

    // Taps the foal, then passes the icon over it.
    int tend(int type, int count, int metaId) {
        // The tap must come first: it makes the foal the barn's selected part, and the icon is
        // then passed over that selection.
        auto touch = makeRef<Touch>(1, foalPoint());
        map->onTouchBegan(*touch);
        map->onTouchEnded(*touch);
        EXPECT_EQ(barnItem->getSelectCell(), Ref<QNCell>(foal)) << "the foal is the barn's part under the tap";
        grid->onStartSelect();
        // Returns how many of the offered items were used, 0 when the foal takes none.
        const int used = grid->onTouchItem({type, count, metaId}, *touch);
        grid->onStopSelect();
        driver.sleep(1);
        return used;
    }

    // Just above its hooves.
    Point foalPoint() const { return barnItem->convertToWorldSpace(foal->node->getPosition() + Point{0, 20}); }

    // The last foal is the one SetUp added, as long as no test adds another after it.
    const server::farm::Foal& serverFoal() { return serverFarm(QNFarmManager::myUserId()).foals.back(); }

    BarnItem* barnItem = nullptr;
    Ref<QNHorseBaby> foal;
};

TEST_F(FarmFoal, AHungryFoalEatsThenTrainsAndTheServerKeepsItsTimes) {
    EXPECT_STREQ(BarnItem::actionOf(*foal, QNSettingFarm::getInstance()->timenow()), "hungry");
    const int wheat = serverFarm(QNFarmManager::myUserId()).crops[kWheat];

    EXPECT_EQ(tend(ItemObjectType::Dumbbell, 1, kTrainingBar), 0) << "no training on an empty stomach";
    // Three sheaves are offered but one is eaten, so the server's stock falls by one, not three.
    EXPECT_EQ(tend(ItemObjectType::Crop, 3, kWheat), 1);
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).crops[kWheat], wheat - 1);
    EXPECT_GT(serverFoal().digestedAt, QNSettingFarm::getInstance()->timenow());
    // The server's time has 64 bits and the client keeps the low 32, so they are compared in that
    // form.
    EXPECT_EQ(foal->digest, low32(serverFoal().digestedAt)) << "the client's foal as the server has it";
    EXPECT_EQ(tend(ItemObjectType::Crop, 2, kWheat), 0) << "a digesting foal eats nothing more";

    EXPECT_EQ(tend(ItemObjectType::Dumbbell, 1, kTrainingBar), 1);
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).tools[kTrainingBar], 0);
    EXPECT_GT(serverFoal().trainedAt, QNSettingFarm::getInstance()->timenow());
    driver.sleep(4);
    EXPECT_EQ(dynamic_cast<QNAnimationBase*>(foal->node.get())->getActionName(), "workout");
    EXPECT_GT(serverFoal().exp, 0) << "it grows with every meal and training";
}

// The player pulls a barn down from its option bar; its foal moves into the farm's other barn, and is there the next
// time the farm is drawn.
TEST_F(FarmFoal, APulledDownBarnsFoalComesBackInTheOtherBarn) {
    const auto& matrix = grid->getLayout().matrix;
    // Tells whether the 4 by 4 block starting at anchor is empty on the 30 by 30 grid. Cells are
    // numbered along rows, so from anchor 31 cell 5 is one column on and one row on: 31 + 1 + 30 =
    // 62.
    const auto bare = [&](int anchor) {
        for (int cell = 0; cell < 16; ++cell) {
            const int x = anchor % 30 + cell % 4;
            const int index = anchor + cell % 4 + cell / 4 * 30;
            // Without the test on x a block would wrap round the edge: from anchor 28, cell 2 has
            // index 30, the start of the next row.
            if (x >= 30 || index >= 30 * 30 || matrix[index] != 0) return false;
        }
        return true;
    };
    int anchor = 1;
    while (anchor < 30 * 30 && !bare(anchor)) ++anchor;
    ASSERT_LT(anchor, 30 * 30) << "room for a second barn";
    auto& own = serverFarm(QNFarmManager::myUserId());
    const int barnMeta = std::ranges::find(own.items, server::farm::kind::Barn, &server::farm::Item::type)->metaId;
    own.items.push_back({99101, server::farm::kind::Barn, barnMeta, anchor});
    goToFarm(QNFarmManager::myUserId());
    const auto barnWith = [&](int id) {
        for (auto* barn : drawn<BarnItem>(FarmMetaType::Barn)) {
            if (barn->getCellInfo().id == id) return barn;
        }
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<BarnItem*>(nullptr);
    };
    auto* home = barnWith(low32(own.foals.back().barnId));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(barnWith(99101), nullptr);

    driver.tap(middleOf(*home));
    ASSERT_EQ(grid->getSelectedItem().get(), home);
    // Only asks for the removal; the barn goes once the panel is confirmed. `home` must not be
    // used after that.
    findNode<FarmUI>()->removeItem(home->getCellInfo().id);
    play("wait key \"confirmremoveitem\"\ntap picture \"UI/okbtn.png\"\nsleep 1");
    EXPECT_EQ(drawn<BarnItem>(FarmMetaType::Barn).size(), 1u) << "pulled down at once";
    EXPECT_EQ(serverFoal().barnId, 99101);

    goToFarm(QNFarmManager::myUserId());
    auto* other = barnWith(99101);
    ASSERT_NE(other, nullptr);
    driver.waitUntil([&] { return other->getHorse(99001) && other->getHorse(99001)->node; },
                     "the foal in its new barn");
}

TEST(FarmFoalSize, AFoalGrowsFromHalfToFullSize) {
    struct Case {
        int exp;
        float size;
    };
    // Growth is no straight line: at 50 of 100 exp the size is 0.65, where a line from 0.5 to 1
    // would give 0.75. Exp beyond full, 120 of 100, adds nothing.
    for (const auto& [exp, size] : {Case{0, 0.5F}, Case{50, 0.65F}, Case{100, 1}, Case{120, 1}}) {
        QNHorseBaby horse;
        horse.exp = exp;
        horse.fullEXP = 100;
        EXPECT_FLOAT_EQ(BarnItem::sizeOf(horse), size) << exp;
    }
}

}  // namespace
}  // namespace tovin::test
