/*
 * Checks the farm shop's rules directly on farm values, without server or client, so the time is a
 * number passed in. Offers and claims answer with a refusal and an amount; placing a building,
 * starting an upgrade and finishing it change the farm. An offer reserves nothing: it judges the
 * farm as it stands, by its goods, experience, cells and running upgrades. Each test builds its
 * own farm and most carry it through several steps, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmShopRules.h"

namespace tovin::server::farm {
namespace {

constexpr std::int64_t kNow = 1'000'000;
constexpr int kWheat = 601;
constexpr int kHammer = 2101;

// A new farm whose storehouse holds `held` of its 60 places, all of them wheat seeds.
Farm farmHolding(int held, IdSource& ids) {
    Farm farm = newFarm(7, ids, kNow);
    // A new farm starts with goods of its own; left in, they would take places on top of `held`
    // and shift the limits tested below.
    farm.seeds.clear();
    farm.crops.clear();
    farm.tools.clear();
    farm.seeds[kWheat] = held;
    return farm;
}

TEST(FarmShopRules, APackIsPricedPerPieceAndMustFitTheStorehouse) {
    IdSource ids;
    const int capacity = capacityOf(farmHolding(0, ids));
    struct Case {
        int held;
        int type;
        int metaId;
        int count;
        ShopRefusal refusal;
        std::int64_t price;
    };
    // With 60 places and 58 held, a pack of 2 makes exactly 60 and passes, while a pack of 5 makes
    // 63 and is refused, for hammers as for seeds because both share the storehouse. Counts of 0
    // and 11 lie just outside the sizes sold, the type must match the goods, and a refused offer
    // has the price 0.
    const Case cases[] = {
        {0, kind::Seed, kWheat, 1, ShopRefusal::None, 20},
        {0, kind::Seed, kWheat, 10, ShopRefusal::None, 200},
        {capacity - 2, kind::Seed, kWheat, 1, ShopRefusal::None, 20},
        {capacity - 2, kind::Seed, kWheat, 2, ShopRefusal::None, 40},
        {capacity - 2, kind::Seed, kWheat, 5, ShopRefusal::StorageFull, 0},
        {capacity - 2, kind::Hammer, kHammer, 5, ShopRefusal::StorageFull, 0},
        {0, kind::Hammer, kHammer, 5, ShopRefusal::None, 500},
        {0, kind::Axe, kHammer, 1, ShopRefusal::UnknownGoods, 0},
        {0, kind::Seed, 9999, 1, ShopRefusal::UnknownGoods, 0},
        {0, kind::Seed, kWheat, 0, ShopRefusal::BadCount, 0},
        {0, kind::Seed, kWheat, -5, ShopRefusal::BadCount, 0},
        {0, kind::Seed, kWheat, 11, ShopRefusal::BadCount, 0},
        {0, kind::Seed, 603, 1, ShopRefusal::LevelTooLow, 0},
    };
    for (const auto& [held, type, metaId, count, refusal, price] : cases) {
        SCOPED_TRACE(::testing::Message() << held << " held, " << count << " of " << metaId);
        const Farm farm = farmHolding(held, ids);
        const Offer offer = offerPack(farm, type, metaId, count);
        EXPECT_EQ(offer.refusal, refusal);
        EXPECT_EQ(offer.price, price);
    }
}

TEST(FarmShopRules, ABoughtFieldGetsItsOwnEmptyPlotWhereItFits) {
    IdSource ids;
    Farm farm = newFarm(7, ids, kNow);
    // A cell number counts 30 cells to a row: 20 + 30 * 20 = 620 is free, 7 + 30 * 7 = 217 is
    // covered by the house.
    const int freeCell = 20 + 30 * 20;
    const int houseCell = 7 + 30 * 7;
    EXPECT_EQ(offerBuilding(farm, 501, kind::Plot, freeCell).price, 200);
    EXPECT_EQ(offerBuilding(farm, 501, kind::Plot, houseCell).refusal, ShopRefusal::NoRoom);
    // 501 is sold as a plot, so asking for it as a barn finds no such goods; the house is known
    // but cannot be bought.
    EXPECT_EQ(offerBuilding(farm, 501, kind::Barn, freeCell).refusal, ShopRefusal::UnknownGoods);
    EXPECT_EQ(offerBuilding(farm, 801, kind::House, freeCell).refusal, ShopRefusal::NotOnSale);

    const std::size_t plots = farm.plots.size();
    const Item& field = placeBuilding(farm, ids, 501, freeCell);
    ASSERT_EQ(farm.plots.size(), plots + 1);
    // The field is an item and its plot a separate record with its own id, joined to it by landId.
    // A seedMetaId of 0 means that nothing is sown.
    EXPECT_EQ(farm.plots.back().landId, field.id);
    EXPECT_NE(farm.plots.back().id, field.id);
    EXPECT_EQ(farm.plots.back().seedMetaId, 0);
    EXPECT_EQ(offerBuilding(farm, 501, kind::Plot, freeCell).refusal, ShopRefusal::NoRoom) << "the cell is taken now";
}

TEST(FarmShopRules, AQuestPastItsRequirementIsClaimedOnce) {
    IdSource ids;
    Farm farm = farmHolding(0, ids);
    ASSERT_TRUE(openQuests(farm, ids));
    EXPECT_FALSE(openQuests(farm, ids)) << "each achievement is given once";
    const auto* seeds = findQuestMeta(1);
    ASSERT_NE(seeds, nullptr);
    // The amounts below are built around 20, so a changed requirement stops the test here instead
    // of failing in later steps.
    ASSERT_EQ(seeds->requirement, 20);

    // Gives only the quests that this very advance completed; an empty result can still mean that
    // progress was made.
    const auto doneOnes = [&](int type, int metaId, int amount) {
        std::vector<int> done;
        for (const auto& step : advanceQuests(farm, type, metaId, amount, kNow)) {
            if (step.done) done.push_back(step.metaId);
        }
        return done;
    };
    EXPECT_EQ(claimQuest(farm, 1, kNow).refusal, ShopRefusal::NotDone);
    // Quest 1 goes 10, 20, 25: the axes pass it by and complete quest 3 alone, the 602 seeds count
    // like wheat and complete it, and five more raise its progress without completing it again.
    EXPECT_TRUE(doneOnes(kind::Seed, kWheat, 10).empty());
    EXPECT_EQ(doneOnes(kind::Axe, 2901, 10), std::vector<int>{3}) << "every tool counts for the tool quest";
    EXPECT_EQ(doneOnes(kind::Seed, 602, 10), std::vector<int>{1});
    EXPECT_TRUE(doneOnes(kind::Seed, kWheat, 5).empty()) << "a done quest is told of once";
    EXPECT_EQ(findQuest(farm, 1)->progress, 25) << "and counts on until it is claimed";
    EXPECT_EQ(findQuest(farm, 1)->doneTime, kNow);

    const std::int64_t expBefore = farm.exp;
    // The claim puts experience and goods into the farm itself, while the Ken comes back in its
    // result.
    const Claim claim = claimQuest(farm, 1, kNow + 5);
    EXPECT_EQ(claim.refusal, ShopRefusal::None);
    EXPECT_EQ(claim.ken, seeds->ken);
    EXPECT_EQ(farm.exp, expBefore + seeds->exp);
    // The farm was emptied at the start and advancing quests adds no goods, so these amounts are
    // the reward alone.
    EXPECT_EQ(farm.seeds[602], 5);
    EXPECT_EQ(farm.tools[kHammer], 1);
    EXPECT_EQ(findQuest(farm, 1)->checkedTime, kNow + 5);
    // A claimed quest gives the same refusal as an unfinished one; an id without a quest gives
    // NoQuest.
    EXPECT_EQ(claimQuest(farm, 1, kNow + 6).refusal, ShopRefusal::NotDone) << "a reward is paid once";
    advanceQuests(farm, kind::Seed, kWheat, 5, kNow + 7);
    EXPECT_EQ(findQuest(farm, 1)->progress, 25) << "a claimed quest counts no more";
    EXPECT_EQ(claimQuest(farm, 99, kNow).refusal, ShopRefusal::NoQuest);
}

TEST(FarmShopRules, ARewardThatWouldOverfillTheStorehouseWaits) {
    IdSource ids;
    Farm farm = farmHolding(0, ids);
    openQuests(farm, ids);
    ASSERT_EQ(advanceQuests(farm, kind::Seed, kWheat, 20, kNow).size(), 1u);
    // The reward is five seeds and a hammer, six pieces where one place is left: 59 + 6 = 65 is
    // over 60.
    farm.seeds[kWheat] = capacityOf(farm) - 1;
    EXPECT_EQ(claimQuest(farm, 1, kNow).refusal, ShopRefusal::StorageFull);
    // A checkedTime of 0 marks the quest as still unclaimed, so the refused claim has not used up
    // the reward.
    EXPECT_EQ(findQuest(farm, 1)->checkedTime, 0);
}

}  // namespace
}  // namespace tovin::server::farm

namespace tovin::server::farm {
namespace {

TEST(FarmShopRules, TheHouseUpgradesFromItsShopLevelRunsItsTimeAndEndsTheChain) {
    IdSource ids;
    Farm farm = newFarm(7, ids, kNow);
    const auto house = std::ranges::find(farm.items, kind::House, &Item::type);
    ASSERT_NE(house, farm.items.end());
    // The iterator is read again after the upgrade, so nothing in between may add items to the
    // farm or remove them.
    const std::int64_t id = house->id;
    const auto* first = findBuilding(house->metaId);
    const auto* second = findBuilding(first->upgradeMetaId);
    ASSERT_NE(second, nullptr);

    ASSERT_LT(levelOf(farm.exp).level, second->shopLevel);
    EXPECT_EQ(offerUpgrade(farm, id, kNow).refusal, ShopRefusal::LevelTooLow) << "locked in its panel until then";
    // Sets the experience for just the level that the next house asks for, which is enough to lift
    // the refusal.
    farm.exp = expForLevel(second->shopLevel);
    EXPECT_EQ(offerUpgrade(farm, id, kNow).refusal, ShopRefusal::None);
    EXPECT_EQ(offerUpgrade(farm, id, kNow).price, second->price) << "the next level's own price";
    EXPECT_EQ(offerUpgrade(farm, 424242, kNow).refusal, ShopRefusal::UnknownGoods);

    EXPECT_EQ(upgradeLeft(farm, id, kNow), 0);
    startUpgrade(farm, id, kNow);
    EXPECT_EQ(offerUpgrade(farm, id, kNow + 1).refusal, ShopRefusal::Busy);
    // Price and required level come from the next house, but the duration comes from the present
    // one.
    EXPECT_EQ(upgradeLeft(farm, id, kNow + 1), first->upgradeSeconds - 1);
    // One second early leaves the house as it was; at the start plus upgradeSeconds it is done,
    // and upgradeStart returns to 0, which stands for no upgrade.
    finishUpgrades(farm, kNow + first->upgradeSeconds - 1);
    EXPECT_EQ(house->metaId, first->metaId);
    finishUpgrades(farm, kNow + first->upgradeSeconds);
    EXPECT_EQ(house->metaId, second->metaId);
    EXPECT_EQ(house->upgradeStart, 0);
    EXPECT_EQ(offerUpgrade(farm, id, kNow + first->upgradeSeconds).refusal, ShopRefusal::HighestLevel);

    Farm hurried = newFarm(8, ids, kNow);
    hurried.exp = farm.exp;
    const std::int64_t hurriedId = std::ranges::find(hurried.items, kind::House, &Item::type)->id;
    startUpgrade(hurried, hurriedId, kNow);
    // No finishUpgrades call follows: hurrying swaps the building at once, five seconds into the
    // upgrade.
    hurryUpgrade(hurried, hurriedId, kNow + 5);
    EXPECT_EQ(std::ranges::find(hurried.items, hurriedId, &Item::id)->metaId, second->metaId) << "hurried, it is done";
}

}  // namespace
}  // namespace tovin::server::farm
