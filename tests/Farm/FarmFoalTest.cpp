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
        map = findNode<MapFarm>();
        grid = map->getFarmMaxtrix();
        barnItem = drawn<BarnItem>(FarmMetaType::Barn).front();
        driver.waitUntil([&] { return !barnItem->getBarn().horses.empty() && barnItem->getBarn().horses[0]->node; },
                         "the foal drawn");
        foal = barnItem->getBarn().horses[0];
    }

    // Taps the foal, then passes the icon over it.
    int tend(int type, int count, int metaId) {
        auto touch = makeRef<Touch>(1, foalPoint());
        map->onTouchBegan(*touch);
        map->onTouchEnded(*touch);
        EXPECT_EQ(barnItem->getSelectCell(), Ref<QNCell>(foal)) << "the foal is the barn's part under the tap";
        grid->onStartSelect();
        const int used = grid->onTouchItem({type, count, metaId}, *touch);
        grid->onStopSelect();
        driver.sleep(1);
        return used;
    }

    // Just above its hooves.
    Point foalPoint() const { return barnItem->convertToWorldSpace(foal->node->getPosition() + Point{0, 20}); }

    const server::farm::Foal& serverFoal() { return serverFarm(QNFarmManager::myUserId()).foals.back(); }

    BarnItem* barnItem = nullptr;
    Ref<QNHorseBaby> foal;
};

TEST_F(FarmFoal, AHungryFoalEatsThenTrainsAndTheServerKeepsItsTimes) {
    EXPECT_STREQ(BarnItem::actionOf(*foal, QNSettingFarm::getInstance()->timenow()), "hungry");
    const int wheat = serverFarm(QNFarmManager::myUserId()).crops[kWheat];

    EXPECT_EQ(tend(ItemObjectType::Dumbbell, 1, kTrainingBar), 0) << "no training on an empty stomach";
    EXPECT_EQ(tend(ItemObjectType::Crop, 3, kWheat), 1);
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).crops[kWheat], wheat - 1);
    EXPECT_GT(serverFoal().digestedAt, QNSettingFarm::getInstance()->timenow());
    EXPECT_EQ(foal->digest, low32(serverFoal().digestedAt)) << "the client's foal as the server has it";
    EXPECT_EQ(tend(ItemObjectType::Crop, 2, kWheat), 0) << "a digesting foal eats nothing more";

    EXPECT_EQ(tend(ItemObjectType::Dumbbell, 1, kTrainingBar), 1);
    EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).tools[kTrainingBar], 0);
    EXPECT_GT(serverFoal().trainedAt, QNSettingFarm::getInstance()->timenow());
    driver.sleep(4);
    EXPECT_EQ(dynamic_cast<QNAnimationBase*>(foal->node.get())->getActionName(), "workout");
    EXPECT_GT(serverFoal().exp, 0) << "it grows with every meal and training";
}

TEST(FarmFoalSize, AFoalGrowsFromHalfToFullSize) {
    struct Case {
        int exp;
        float size;
    };
    for (const auto& [exp, size] : {Case{0, 0.5F}, Case{50, 0.65F}, Case{100, 1}, Case{120, 1}}) {
        QNHorseBaby horse;
        horse.exp = exp;
        horse.fullEXP = 100;
        EXPECT_FLOAT_EQ(BarnItem::sizeOf(horse), size) << exp;
    }
}

}  // namespace
}  // namespace tovin::test
