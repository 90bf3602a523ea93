/*
 * Checks the farm's rules as plain functions on Farm values, with no server or client. Most tests
 * build a farm with newFarm, call one rule after another on it and compare the returned Refusal or
 * Outcome with what changed in the farm. Time is passed in as a number, so growth and waiting are
 * tested by adding seconds to kNow. Within a test the steps often share one farm, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm {
namespace {

constexpr std::int64_t kNow = 1'000'000;

// A level starts exactly at its lower bound and ends one short of the next: 99 is still level 1,
// 100 is level 2, 300 is level 3. Experience below zero is read as level 1.
TEST(FarmRules, LevelsFollowExperience) {
    struct Case {
        std::int64_t exp;
        Level level;
    };
    const Case cases[] = {
        {0, {1, 0, 100}},     {99, {1, 0, 100}},    {100, {2, 100, 300}},
        {299, {2, 100, 300}}, {300, {3, 300, 600}}, {-5, {1, 0, 100}},
    };
    for (const auto& [exp, expected] : cases) {
        SCOPED_TRACE(exp);
        const Level level = levelOf(exp);
        EXPECT_EQ(level.level, expected.level);
        EXPECT_EQ(level.lastExp, expected.lastExp);
        EXPECT_EQ(level.nextExp, expected.nextExp);
    }
}

TEST(FarmRules, CropsGrowRipenAndFallIllOnTheServersClock) {
    const SeedMeta& wheat = seeds().front();
    // Item 2 is the land under plot 1; the crop is sown at kNow with wheat's full harvest, so
    // "after" below is the crop's age in seconds.
    const Plot plot{1, 2, wheat.metaId, kNow, wheat.harvest};
    struct Case {
        std::int64_t after;
        Growth growth;
        int yield;
    };
    // Each stage is tried on its first second and on the last second before the next one. The
    // turning points are half the growing time, the full time, and the full time plus illSeconds;
    // an ill crop still yields, but illHarvest in place of harvest.
    const Case cases[] = {
        {0, Growth::Sown, 0},
        {wheat.growSeconds / 2 - 1, Growth::Sown, 0},
        {wheat.growSeconds / 2, Growth::Growing, 0},
        {wheat.growSeconds - 1, Growth::Growing, 0},
        {wheat.growSeconds, Growth::Ripe, wheat.harvest},
        {wheat.growSeconds + wheat.illSeconds - 1, Growth::Ripe, wheat.harvest},
        {wheat.growSeconds + wheat.illSeconds, Growth::Ill, wheat.illHarvest},
    };
    for (const auto& [after, growth, yield] : cases) {
        SCOPED_TRACE(after);
        EXPECT_EQ(growthOf(plot, kNow + after), growth);
        EXPECT_EQ(yieldOf(plot, kNow + after), yield);
    }
    // Without a seed the plot is empty whatever the clock says.
    EXPECT_EQ(growthOf(Plot{1, 2}, kNow), Growth::Empty);
}

TEST(FarmRules, HurryingCostsOneKenAStartedMinuteAndRipensTheField) {
    // The price is rounded up to whole minutes: 60 seconds cost 1, 61 cost 2, and 3601, an hour
    // and a second, cost 61. Nothing left, or less than nothing, is free.
    const std::pair<std::int64_t, std::int64_t> prices[] = {{-5, 0}, {0, 0},   {1, 1},    {60, 1},
                                                            {61, 2}, {120, 2}, {3601, 61}};
    for (const auto& [seconds, ken] : prices) EXPECT_EQ(hurryPrice(seconds), ken) << seconds;

    const SeedMeta& wheat = seeds().front();
    Plot plot{1, 2, wheat.metaId, kNow, wheat.harvest};
    EXPECT_EQ(growthLeft(plot, kNow + 20), wheat.growSeconds - 20);
    ripenNow(plot, kNow + 20);
    EXPECT_EQ(growthOf(plot, kNow + 20), Growth::Ripe);
    EXPECT_EQ(growthLeft(plot, kNow + 20), 0);
    // A second call on a ripe field must change nothing; pushing the sowing time back once more
    // would bring the crop nearer to illness.
    ripenNow(plot, kNow + 20);
    EXPECT_EQ(growthOf(plot, kNow + 20), Growth::Ripe) << "a ripe field is not pushed into illness";
}

TEST(FarmRules, ANewFarmHasWhatTheTutorialNeeds) {
    IdSource ids;
    const Farm farm = newFarm(7, ids, kNow);
    EXPECT_EQ(levelOf(farm.exp).level, 1);
    EXPECT_GT(levelOf(farm.exp).nextExp, levelOf(farm.exp).lastExp);

    std::set<int> types;
    std::set<std::int64_t> itemIds;
    for (const Item& item : farm.items) {
        types.insert(item.type);
        itemIds.insert(item.id);
        const auto* meta = findBuilding(item.metaId);
        // The meta is dereferenced right below, so an item missing from the catalogue has to end
        // the test here.
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->type, item.type);
        EXPECT_GT(item.cell, 0) << "cell 0 is never covered";
        // A cell is column plus kSide times row, so the remainder is the leftmost column the item
        // covers, and adding the width must not pass the edge.
        EXPECT_LE(item.cell % kSide + meta->width, kSide) << "no footprint wraps into the next row";
    }
    // The set drops duplicates, so equal sizes prove that no two items share an id.
    EXPECT_EQ(itemIds.size(), farm.items.size());
    for (const int type : {kind::House, kind::Storage, kind::Barn, kind::Plot}) EXPECT_TRUE(types.contains(type));
    for (const Plot& plot : farm.plots) EXPECT_TRUE(itemIds.contains(plot.landId)) << "a plot stands on a plot item";
    EXPECT_EQ(growthOf(farm.plots.front(), kNow), Growth::Ripe);
    EXPECT_GT(farm.seeds.at(seeds().front().metaId), 0);
    EXPECT_EQ(farm.tools.size(), tools().size()) << "tools the farm lacks are listed with 0";

    // Both farms draw from the same IdSource; a second source could hand out the same ids again.
    const Farm other = newFarm(8, ids, kNow);
    for (const Item& item : other.items) EXPECT_FALSE(itemIds.contains(item.id)) << "ids are unique across farms";
}

TEST(FarmRules, SowingAndHarvestingKeepTheStockAndTheExperience) {
    IdSource ids;
    Farm farm = newFarm(7, ids, kNow);
    const SeedMeta& wheat = seeds().front();
    // A new farm's first field is ripe and its second bare, which gives this test both kinds
    // without waiting.
    const std::int64_t ripe = farm.plots[0].id;
    const std::int64_t empty = farm.plots[1].id;
    const int seedsBefore = farm.seeds[wheat.metaId];
    const int cropsBefore = farm.crops[wheat.metaId];

    // The refusals come first, while the farm is untouched; the counts compared further down also
    // show that they took no seed and added no crop.
    EXPECT_EQ(harvest(farm, empty, kNow).refusal, Refusal::NotRipe);
    EXPECT_EQ(harvest(farm, 12345, kNow).refusal, Refusal::NoSuchPlot);
    EXPECT_EQ(sow(farm, ripe, wheat.metaId, kNow).refusal, Refusal::AlreadySown);
    EXPECT_EQ(sow(farm, empty, seeds().back().metaId, kNow).refusal, Refusal::NoSeed);

    const Outcome harvested = harvest(farm, ripe, kNow);
    EXPECT_EQ(harvested.refusal, Refusal::None);
    EXPECT_EQ(harvested.count, wheat.harvest);
    EXPECT_EQ(farm.crops[wheat.metaId], cropsBefore + wheat.harvest);
    EXPECT_EQ(growthOf(farm.plots[0], kNow), Growth::Empty);

    EXPECT_EQ(sow(farm, empty, wheat.metaId, kNow).refusal, Refusal::None);
    EXPECT_EQ(farm.seeds[wheat.metaId], seedsBefore - 1);
    // A new farm starts with no experience, so the sum is exactly one harvest and one sowing.
    EXPECT_EQ(farm.exp, harvested.exp + kSowingExp);
    EXPECT_EQ(levelOf(farm.exp).level, 1) << "the tutorial's steps stay below level 2";
}

TEST(FarmRules, AFullStorehouseRefusesTheHarvest) {
    IdSource ids;
    Farm farm = newFarm(7, ids, kNow);
    // Fills the storehouse to one short of its capacity, provided none of this second crop was
    // held before. With room for 100 and 10 stored it puts in 89, which makes 99, and a harvest of
    // more than one no longer fits.
    farm.crops[seeds()[1].metaId] = capacityOf(farm) - stored(farm) - 1;
    EXPECT_EQ(harvest(farm, farm.plots[0].id, kNow).refusal, Refusal::StorageFull);
    EXPECT_EQ(growthOf(farm.plots[0], kNow), Growth::Ripe) << "a refused harvest leaves the crop standing";
}

TEST(FarmRules, AnItemMovesOnlyWhereItFitsAndLeavesTheFarmOnlyIfItMay) {
    IdSource ids;
    Farm farm = newFarm(7, ids, kNow);
    // Returns a copy, so house and storage keep the cells they had before any move; the check
    // after the loop has to look the storage up again.
    const auto find = [&](int type) { return *std::ranges::find(farm.items, type, &Item::type); };
    const Item house = find(kind::House);
    const Item storage = find(kind::Storage);
    struct Case {
        std::int64_t id;
        int cell;
        bool moves;
    };
    // The moves run in turn on one farm. The first two land on the house, the second on its third
    // column and row. Cell 0 is refused by rule, and -1 means taking the item off the farm, which
    // the house may not do. The storage goes to column 27 of row 27 first and from there to column
    // 1 of row 1, where the refused moves after it leave it.
    const Case cases[] = {
        {storage.id, house.cell, false},
        {storage.id, house.cell + 2 + kSide * 2, false},
        {storage.id, 28 + kSide * 20, false},
        {storage.id, 0, false},
        {storage.id, 27 + kSide * 27, true},
        {storage.id, 1 + kSide * 1, true},
        {house.id, -1, false},
        {12345, 40, false},
    };
    for (const auto& [id, cell, moves] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(moveItem(farm, id, cell), moves);
    }
    EXPECT_EQ(find(kind::Storage).cell, 1 + kSide * 1);

    // A new farm has three fields, hence the two plots left once this one is gone.
    const std::int64_t field = farm.plots.front().landId;
    EXPECT_TRUE(moveItem(farm, field, -1));
    EXPECT_EQ(farm.plots.size(), 2u) << "a field taken off the farm is pulled down with its soil";
}

TEST(FarmRules, AFriendHelpsReapOnlyARipeFieldOfAFarmThatAllowsIt) {
    IdSource ids;
    Farm helper = newFarm(1, ids, kNow);
    struct Case {
        const char* what;
        int lock;
        bool ownFarm;
        Refusal refusal;
    };
    const Case cases[] = {
        {"open", 1, false, Refusal::None},
        {"locked", 0, false, Refusal::Locked},
        {"one's own", 1, true, Refusal::Locked},
    };
    for (const auto& [what, lock, ownFarm, refusal] : cases) {
        SCOPED_TRACE(what);
        // The owner's farm is new for each case, while the helper's is kept and fills up, so held
        // is read afresh every time.
        Farm owner = newFarm(ownFarm ? 1 : 2, ids, kNow);
        owner.lock = lock;
        // A copy, because reaping clears the seed and the harvest that the checks below still
        // need.
        const Plot ripe = owner.plots.front();
        const int wheat = ripe.seedMetaId;
        const int held = helper.crops[wheat];
        const auto outcome = harvestForFriend(helper, owner, ripe.id, kNow);
        EXPECT_EQ(outcome.refusal, refusal);
        const bool reaped = refusal == Refusal::None;
        EXPECT_EQ(helper.crops[wheat], held + (reaped ? ripe.harvest : 0)) << "the crop goes to the helper";
        EXPECT_EQ(owner.plots.front().seedMetaId == 0, reaped);
        // 3 is the wheat a new farm starts with.
        EXPECT_EQ(owner.crops[wheat], 3) << "the owner's storehouse is untouched";
    }
    Farm owner = newFarm(3, ids, kNow);
    // The farm is opened to friends so that the bare second field, not the lock, is what refuses.
    owner.lock = 1;
    EXPECT_EQ(harvestForFriend(helper, owner, owner.plots[1].id, kNow).refusal, Refusal::NotRipe);
}

TEST(FarmRules, AToolIsUsedUpOneAtATime) {
    IdSource ids;
    Farm farm = newFarm(1, ids, kNow);
    const int hammer = tools().front().metaId;
    EXPECT_EQ(useTool(farm, hammer).refusal, Refusal::NoTool) << "a newcomer holds none";
    farm.tools[hammer] = 2;
    // The count returned is what is left after the use: two hammers give 1, then 0, and the third
    // try is refused. A tool id that doesn't exist gets the same refusal.
    EXPECT_EQ(useTool(farm, hammer).count, 1);
    EXPECT_EQ(useTool(farm, hammer).count, 0);
    EXPECT_EQ(useTool(farm, hammer).refusal, Refusal::NoTool);
    EXPECT_EQ(useTool(farm, 9999).refusal, Refusal::NoTool);
}

TEST(FarmRules, AComputerPlayersFarmIsFurtherOnAndEveryOtherLetsFriendsHelp) {
    IdSource ids;
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        const Farm farm = computerFarm(100 + rank, rank, ids, kNow);
        EXPECT_GE(levelOf(farm.exp).level, 3);
        // Even ranks are open to friends and offline, odd ranks are closed and online.
        EXPECT_EQ(farm.lock, rank % 2 == 0 ? 1 : 0);
        EXPECT_EQ(farm.online, farm.lock == 0) << "the friends who let others help are away";
        EXPECT_EQ(farm.plots.size(), 9u);
        std::set<Growth> stages;
        for (const Plot& plot : farm.plots) stages.insert(growthOf(plot, kNow));
        EXPECT_TRUE(stages.contains(Growth::Ripe));
        EXPECT_TRUE(stages.contains(Growth::Growing));
        // Every field stands on its own cells.
        Farm moved = farm;
        // Moving an item to the cell it already stands on succeeds only if no other item overlaps
        // it there, as its own footprint doesn't count against it. A copy is used because moveItem
        // changes the farm.
        for (const Item& item : farm.items) EXPECT_TRUE(moveItem(moved, item.id, item.cell)) << item.cell;
    }
}

TEST(FarmRules, AFoalEatsTrainsAndSleepsInTurnAndIsHurriedOutOfAnyOfThem) {
    IdSource ids;
    Farm farm = newFarm(1, ids, kNow);
    // The times are left at their defaults, which make a foal that is hungry, untrained and awake.
    farm.foals.push_back({.id = 5, .barnId = farm.items.front().id, .metaId = foals().front().metaId});
    const int wheat = seeds().front().metaId;
    const int bar = tools().back().metaId;
    farm.tools[bar] = 2;
    // Training needs a meal first, but it may start while that meal is still digesting, as the
    // call further down shows. Sleep, in contrast, has to wait for the meal's end.
    EXPECT_EQ(trainFoal(farm, farm, 5, bar, kNow).refusal, Refusal::FoalNotFed);
    EXPECT_EQ(feedFoal(farm, farm, 5, wheat, kNow).refusal, Refusal::None);
    EXPECT_EQ(feedFoal(farm, farm, 5, wheat, kNow + 1).refusal, Refusal::FoalBusy) << "still digesting";
    EXPECT_EQ(sleepFoal(farm, 5, kNow + 1).refusal, Refusal::FoalBusy);
    EXPECT_EQ(trainFoal(farm, farm, 5, bar, kNow + 1).refusal, Refusal::None);
    Foal& foal = farm.foals.back();
    EXPECT_GT(foalWaitLeft(foal, FoalWait::Training, kNow + 1), 0);
    // Training and meal are separate waits and each has to be ended by itself before the foal is
    // put to bed.
    endFoalWait(foal, FoalWait::Training, kNow + 1);
    endFoalWait(foal, FoalWait::Meal, kNow + 1);
    EXPECT_EQ(foalWaitLeft(foal, FoalWait::Training, kNow + 1), 0);
    EXPECT_EQ(sleepFoal(farm, 5, kNow + 1).refusal, Refusal::None);
    EXPECT_EQ(foalWaitLeft(foal, FoalWait::Sleep, kNow + 1), kSleepSeconds);
    EXPECT_EQ(feedFoal(farm, farm, 5, wheat, kNow + 2).refusal, Refusal::FoalBusy) << "asleep";
    // One meal and one training count; the sleep and the refused tries bring nothing.
    EXPECT_EQ(farm.exp, 2 * kTendingExp);
}

TEST(FarmRules, EachLevelOfTheHouseOpensTwoLandsEachDearerThanTheLast) {
    IdSource ids;
    Farm farm = newFarm(1, ids, kNow);
    struct Case {
        int landId;
        bool bought;
        std::int64_t nextPrice;
    };
    // The cases share one farm, so each builds on the purchases before it. Buying 3001 raises the
    // price from 5000 to 10000; asking for it again, or for 2999, changes nothing. After 3002 the
    // house's two lands are used up, and -2 says that level 2 is needed.
    const Case cases[] = {
        {3001, true, 10000}, {3001, false, 10000}, {2999, false, 10000}, {3002, true, -2}, {3003, false, -2},
    };
    EXPECT_EQ(landPrice(farm), 5000);
    for (const auto& [landId, bought, nextPrice] : cases) {
        SCOPED_TRACE(landId);
        EXPECT_EQ(buyLand(farm, landId), bought);
        EXPECT_EQ(landPrice(farm), nextPrice) << "negative: the house level the next land needs";
    }
    // The price goes on from where it stopped, at 15000, and doesn't start again at 5000.
    std::ranges::find(farm.items, kind::House, &Item::type)->metaId = 802;
    EXPECT_EQ(landPrice(farm), 15000) << "a bigger house opens two more";
}

}  // namespace
}  // namespace tovin::server::farm
