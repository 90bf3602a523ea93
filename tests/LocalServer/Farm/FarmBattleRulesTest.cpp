/*
 * Checks the battle rules as plain functions, without a server: stars, reported losses, plunder,
 * healing and where traps may lie. Time is passed in as a number of seconds, so ripeness and
 * healing are tested at exact moments without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LocalServer/Farm/FarmBattleRules.h"

namespace tovin::server::farm::battle {
namespace {

TEST(FarmBattleRules, StarsGrowWithTheShareDestroyedAndAnythingEarnsTheFirst) {
    struct Case {
        int destroyed;
        int destroyable;
        int stars;
    };
    // More destroyed than there was, 7 of 4, stays at three stars, and a farm with nothing to
    // destroy gives none whatever is reported.
    for (const Case& test : {Case{0, 5, 0}, Case{1, 9, 1}, Case{1, 2, 1}, Case{2, 3, 2}, Case{2, 2, 3}, Case{4, 4, 3},
                             Case{7, 4, 3}, Case{1, 0, 0}}) {
        EXPECT_EQ(starsFor(test.destroyed, test.destroyable), test.stars)
            << test.destroyed << " of " << test.destroyable;
    }
}

TEST(FarmBattleRules, ReportedLossesAreClampedAndMalformedEntriesSkipped) {
    // Full HP depends on the meta id, the second number of an entry: 150 is cut to 100 for meta id
    // 1, while 250 stands for meta id 3, whose limit is 300.
    const auto fullHp = [](int metaId) { return metaId * 100; };
    const auto losses =
        readLosses("1:2:77:-20:30,1:1:78:150:9999,31:5:9:80:1,1:x:1:1:1,1:1:1:1,,1:3:79:250:-4", 1, fullHp);
    ASSERT_EQ(losses.size(), 3u);
    EXPECT_EQ(lossText(1, losses), "1:2:77:0:30,1:1:78:100:500,1:3:79:250:0");
    EXPECT_TRUE(parseLosses("", 1).empty());
    EXPECT_TRUE(parseLosses("1:1:1:1:1:1", 1).empty()) << "six numbers are not an entry";
}

TEST(FarmBattleRules, APlunderedFieldGivesHalfItsCropRoundedUpAndKeepsTheRest) {
    const auto& wheat = seeds().front();
    const std::int64_t now = 10'000;
    // Sown exactly growSeconds ago, so the field is ripe from this very second on.
    Plot ripe{.id = 1, .landId = 2, .seedMetaId = wheat.metaId, .seedTime = now - wheat.growSeconds, .harvest = 5};
    Plot young = ripe;
    young.seedTime = now;
    Battle battle;
    plunder(battle, ripe, now);
    plunder(battle, young, now);
    // The second visit takes half of the 2 that are left. Both hauls, 3 and 1, end up in one loot
    // entry of 4.
    plunder(battle, ripe, now);
    EXPECT_EQ(ripe.harvest, 1) << "5, less 3, less 1";
    EXPECT_EQ(young.harvest, 5) << "nothing to take from a growing field";
    EXPECT_EQ(rewardText(battle.loot), fmt::format("{}:{}:0:4", kind::Crop, wheat.metaId));
}

TEST(FarmBattleRules, HorsesHealOnAPointEverySixSecondsUpToTheirFullHp) {
    // 60 seconds give 10 points, which lift 10 to 20.
    EXPECT_EQ(healed(10, 100, 160, 200), 20);
    EXPECT_EQ(healed(-30, 100, 106, 200), 1) << "counted from 0";
    EXPECT_EQ(healed(190, 0, 1'000'000, 200), 200);
    EXPECT_EQ(healed(50, 100, 40, 200), 50) << "a clock that went back heals nothing";
}

TEST(FarmBattleRules, BombsAndIceLieOnlyOnBareCellsAndACloudOnAnyCell) {
    IdSource ids;
    const Farm farm = newFarm(1, ids, 0);
    const auto& house = *std::ranges::find(farm.items, kind::House, &Item::type);
    const auto& field = *std::ranges::find(farm.items, kind::Plot, &Item::type);
    // A cell is its column plus kSide times its row. This is the last column of the house in its
    // second row, so it is covered without being the anchor.
    const int houseCorner = house.cell + findBuilding(house.metaId)->width - 1 + kSide;
    const int bare = 20 + kSide * 20;
    const std::vector<Trap> placed{{1, weapon::Bomb, bare + 1, 0}};
    struct Case {
        const char* what;
        int pos;
        int metaType;
        bool placed;
    };
    const Case cases[] = {
        {"a bomb on bare ground", bare, weapon::Bomb, true},
        {"ice on bare ground", bare, weapon::Ice, true},
        {"a bomb on the house's anchor", house.cell, weapon::Bomb, false},
        {"ice on the far side of the house", houseCorner, weapon::Ice, false},
        {"a bomb in a field", field.cell, weapon::Bomb, false},
        {"a cloud over the house", houseCorner, weapon::Cloud, true},
        {"a cloud where a bomb lies", bare + 1, weapon::Cloud, false},
        {"a shield, which goes on a barn", bare, weapon::Shield, false},
        {"off the grid", kSide * kSide, weapon::Bomb, false},
        {"on the first cell", 0, weapon::Cloud, false},
    };
    for (const auto& [what, pos, metaType, expected] : cases) {
        EXPECT_EQ(mayPlaceTrap(farm, placed, pos, metaType), expected) << what;
    }
}

}  // namespace
}  // namespace tovin::server::farm::battle
