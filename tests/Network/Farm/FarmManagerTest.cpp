/*
 * Checks the farm manager and the farm settings without a layout or a server. Requests are
 * compared field by field with what lands in `sent`, while replies come in through `hear` and
 * `open` and are then read back through the getters. The two suites share one fixture under two
 * names. Counts, shop lists, capacities and battle targets belong to the manager; time, prices,
 * levels and the tutorial belong to the settings.
 */
#include <climits>

#include "Engine/Base/Clock.h"
#include "tests/Network/Farm/FarmFixture.h"

namespace tovin::test::farming {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FarmManager = FarmTest;
using FarmSettings = FarmTest;

// The request as it should leave the client, with the hall's command in front.
template <class... Fields>
Record ask(int code, const Fields&... fields) {
    return Record(kHall, code, fields...);
}

TEST_F(FarmManager, RequestsKeepTheirWireOrder) {
    // Too big for 32 bits: a place that cuts the id down to an int would send 9 and fail.
    const Long id = (Long{1} << 40) + 9;
    const auto horse = makeRef<GameHorseProfile>();
    horse->horseId = id;
    // Parameters and wire fields often differ in order: feedFarmHorse takes the horse first but
    // sends it last. Horse lists go out as a count and the ids, so an empty list is a single 0,
    // and a battle target of 0 sends nothing at all.
    const std::pair<std::function<void()>, std::vector<Record>> cases[] = {
        {[&] { farm.syncTimeKenRate(); }, {ask(900600), ask(900601)}},
        {[&] { farm.pullFarmMeta(); },
         {ask(90091), ask(90011), ask(90016), ask(90021), ask(90022), ask(90040), ask(900991)}},
        {[&] { farm.pullFarmProfile(8); },
         {ask(90001, 8), ask(900312, 8), ask(900412, 8), ask(9009921, 8), ask(9009953, 8)}},
        {[&] { farm.pullMyFarmProfile(); },
         {ask(90001, 7), ask(900312, 7), ask(900412, 7), ask(9009921, 7), ask(9009953, 7), ask(900992)}},
        {[&] { farm.plantSeedOnDirt(5, 6, id); }, {ask(90032, 5, 6, id)}},
        {[&] { farm.buyFarmHorse(3, 1, id, 2); }, {ask(90042, 3, 1, id, 2)}},
        {[&] { farm.feedFarmHorse(id, 5, 7); }, {ask(90045, 5, 7, id)}},
        {[&] { farm.trainFriendFarmHorse(8, id, 5, 30); }, {ask(900471, 8, 5, 30, id)}},
        {[&] { farm.pullFarmBattleTarget(0, 1); }, {}},
        {[&] { farm.pullFarmBattleTarget(8, 1); }, {ask(90051, 8, 1), ask(9009921, 8), ask(9009953, 8)}},
        {[&] { farm.startFarmBattleWithFame({horse}, 8); }, {ask(9005131, 8, 1, id)}},
        {[&] { farm.startFarmRevengeBattle({horse}, 4); }, {ask(900514, Long{4}, 1, id)}},
        {[&] { farm.setAttackHorseList({}); }, {ask(900561, 0)}},
        {[&] { farm.updateFarmBattleMiddleResult(4, 8, 1, 2, id, true); }, {ask(900522, Long{4}, 8, 1, 2, id, true)}},
        {[&] { farm.updateFarmBattleResult(id, 7, 8, "a", "b", "c", "d", "e"); },
         {ask(90052, id, 7, 8, "a", "b", "c", "d", "e")}},
        {[&] { farm.useFarmProduct(105, 44, id); }, {ask(900995, 105, 44, id)}},
    };
    for (const auto& [request, expected] : cases) {
        // Each case sees only its own messages, which also proves that the request sends no more
        // than listed.
        sent.clear();
        request();
        EXPECT_EQ(sent, expected);
    }
}

// No reply is heard after the requests, so the counts fall on sending. The only seed goes from 1
// to 0 and stays there at the second planting, which is sent all the same: five calls, five
// messages.
TEST_F(FarmManager, UsingSomethingTakesOneAtOnceButNeverBelowZero) {
    hear(90024, listOf(stock(6, 5, 1), stock(7, 5, 3)));
    hear(90017, listOf(stock(30, 5, 9)));
    farm.plantSeedOnDirt(5, 6, 1);
    farm.plantSeedOnDirt(5, 6, 2);
    farm.feedFriendFarmHorse(8, 1, 5, 7);
    farm.consumeFarmConsumableItem(5, 30, 4);
    farm.trainFarmHorse(1, 5, 30);
    EXPECT_THAT(each(farm.getFarmVegeItems(0), &QNFarmVegeItem::getNum), ElementsAre(0, 2));
    // Two uses take one each, 9 to 7; the 4 passed to the first is not an amount.
    EXPECT_EQ(farm.getFarmConsumableItem(5)->getNum(), 7);
    EXPECT_EQ(sent.size(), 5U);
}

TEST_F(FarmManager, ShopListsUnlocksAndUpgradeChains) {
    hear(90011, listOf(itemMeta(1, 32), itemMeta(2, 5, 0, 1, 5), itemMeta(3, 4, 4), itemMeta(4, 4, 5, 2),
                       itemMeta(5, 4, 4, 0), itemMeta(6, 31, 0, 1, 5)));
    hear(90021, listOf(seedMeta(7)));
    hear(90016, listOf(toolMeta(8, 0, 5)));
    const auto id = &QNFarmMeta::getMetaId;
    // Items come before seeds, and the shop flag has to be 1: 4, 5 and 8 have other flags. Number
    // 6 is missing in spite of its flag.
    EXPECT_THAT(each(farm.getShopMetaList(), id), ElementsAre(3, 2, 1, 7));
    // The lower level is excluded and the upper included, so going from 2 to 5 finds shop level 5
    // and going from 5 to 5 finds nothing. The shop flag plays no part: tool 8 has 0 and is
    // listed.
    EXPECT_THAT(each(farm.getUnlockedItems(2, 5), id), ElementsAre(6, 2, 8));
    EXPECT_THAT(farm.getUnlockedItems(5, 5), IsEmpty());
    // 4 and 5 upgrade to each other.
    EXPECT_THAT(each(farm.getUpgradeList(3, 4), id), ElementsAre(4, 5));
    EXPECT_FALSE(farm.getFarmMeta(32, 1));

    open({.items = listOf(item(1, 32, 1))});
    // With one of meta 1 on the farm, the next stays locked up to level 49, although its shop
    // level is 1. Meta 2 is not on the farm and opens at its shop level, 5.
    for (const auto& [metaId, level, unlocked] :
         {std::tuple(1, 49, false), {1, 50, true}, {2, 4, false}, {2, 5, true}}) {
        farm.getItemMeta(metaId)->setFlagLock(level);
        EXPECT_EQ(farm.getItemMeta(metaId)->getIsUnlock(), unlocked) << metaId << " at " << level;
    }
}

TEST_F(FarmManager, StorageAndBarnsFillUp) {
    // Without any buildings the two answers differ: a missing storage is not full, but a missing
    // barn has no room.
    EXPECT_FALSE(farm.isFullInvent());
    EXPECT_FALSE(farm.hasCapacityOfBarn());
    hear(90011, listOf(itemMeta(1, 11)));
    open({.items = listOf(item(1, 11, 1), item(2, 4, 2)), .foals = listOf(foal(1), foal(2), foal(3))});
    // Vegetables, consumables and products share the storage of 10: 6 + 3 = 9 leaves room, and the
    // product heard below makes it 10. In the same way the fourth foal takes the last place in the
    // barn.
    hear(90024, listOf(stock(7, 2, 6)));
    hear(90017, listOf(stock(30, 5, 3)));
    EXPECT_FALSE(farm.isFullInvent());
    EXPECT_TRUE(farm.hasCapacityOfBarn());

    hear(900996, product(101, 40, 1));
    hear(900411, foal(4));
    EXPECT_TRUE(farm.isFullInvent());
    EXPECT_FALSE(farm.hasCapacityOfBarn());
}

TEST_F(FarmManager, TargetsAreFetchedAheadAndDroppedWhenTheHorsesChange) {
    hear(900511, 20, 30, 180, listOf(8, 9));
    EXPECT_EQ(farm.getTargetId(), 8);
    EXPECT_THAT(sent, IsEmpty());
    // Handing out the last target of the list is what asks for the next batch; the first one sent
    // nothing.
    EXPECT_EQ(farm.getTargetId(), 9);
    EXPECT_EQ(farm.getCounterSearch(), 1);

    hear(900511, 20, 30, 180, listOf(10, 11));
    hear(900561, true, listOf(battleHorse(1, 0, 5)));
    // Targets 10 and 11 were found for the old horses and are thrown away. 0 means that none is at
    // hand until the new request is answered.
    EXPECT_EQ(farm.getTargetId(), 0);
    EXPECT_THAT(sent, ElementsAre(ask(900511, 1), ask(900511, 6)));
}

TEST_F(FarmSettings, ClockRunsOnFromTheServersTime) {
    SteppedClock clock;
    hear(90000, Long{1000});
    clock.advance(std::chrono::seconds(5));
    // The server's 1000 is the base and the stepped clock adds the five seconds; the expected
    // value is one less than the plain sum.
    EXPECT_EQ(settings.timenow(), 1004);
}

// The price is the started minutes times 60, times the KEN rate, divided by the time rate. 61
// seconds are two minutes, so 2 * 60 * 1 / 60 = 2; a day is 1440 minutes, so 1440 * 60 * 100,000 /
// 3600 = 2,400,000. Rates of 0 act like 1, time already past is free, and a price too large for an
// int stops at INT_MAX.
TEST_F(FarmSettings, SkippingCostsStartedMinutes) {
    const std::array<int, 4> cases[] = {
        // KEN rate, time rate, seconds, price
        {1, 60, 0, 0},
        {1, 60, 60, 1},
        {1, 60, 61, 2},
        {0, 0, 59, 60},
        {1, 60, -30, 0},
        {1, 60, -120, 0},
        {100'000, 3600, 86'400, 2'400'000},
        {5, 1, INT_MAX, INT_MAX},
    };
    for (const auto& [ken, time, seconds, price] : cases) {
        hear(900600, ken, time);
        EXPECT_EQ(settings.convertTimeToKen(seconds), price) << seconds;
    }
}

TEST_F(FarmSettings, LevelBeginsJustAboveItsExperience) {
    // The pairs sit on both sides of a limit: 70 is still level 0 and 71 the first of level 1,
    // likewise 200 and 201.
    for (const auto& [exp, level] : {std::pair(0, 0), {70, 0}, {71, 1}, {200, 1}, {201, 2}, {7001, 10}}) {
        EXPECT_EQ(QNSettingFarm::levelFormExp(exp), level) << exp;
    }
}

TEST_F(FarmSettings, TutorialWaitsForItsIntroAndEndsOnce) {
    // Before the intro flag is set, finishing step 4 changes nothing. Afterwards the steps follow
    // a fixed order that is not numerical, beginning with 3 and ending with -1.
    settings.finishTuto(4);
    EXPECT_EQ(settings.getIdTuto(), 4);
    settings.checkFlag("key_isFirst", true);
    for (const int step : {3, 5, 1, 2, 8, 11, 6, -1}) {
        EXPECT_EQ(settings.getIdTuto(), step);
        settings.finishTuto(step);
    }
}

}  // namespace
}  // namespace tovin::test::farming
