/*
 * Checks the dice rules by themselves, with no server or client: which of two hands wins, how a
 * table is ranked, how a pot is split and what a throw may show.
 */
#include <gtest/gtest.h>

#include "LocalServer/Tables/DiceRules.h"

namespace tovin::server::dice {
namespace {

TEST(DiceRules, ATripleBeatsAnySumAndTheOwnerTakesTies) {
    const struct {
        const char* name;
        Dice player;
        Dice owner;
        bool playerWins;
    } cases[] = {
        {"a higher sum", {6, 5, 4}, {6, 5, 3}, true},
        {"a lower sum", {1, 2, 4}, {2, 2, 4}, false},
        {"the same sum", {6, 1, 3}, {5, 3, 2}, false},
        {"the lowest triple over the highest sum", {1, 1, 1}, {6, 6, 5}, true},
        {"the highest sum under the lowest triple", {6, 6, 5}, {1, 1, 1}, false},
        {"a higher triple", {4, 4, 4}, {3, 3, 3}, true},
        {"the same triple", {2, 2, 2}, {2, 2, 2}, false},
        {"a pair is only its sum", {6, 6, 1}, {5, 4, 5}, false},
    };
    for (const auto& each : cases) EXPECT_EQ(beatsOwner(each.player, each.owner), each.playerWins) << each.name;
}

// A rank is one plus the number of strictly better hands. In "two best" both triples get 1, and
// 6-5-4 has two hands above it and gets 3, so place 2 stays empty.
TEST(DiceRules, RanksCountTheBetterHandsSoTiesShareAPlace) {
    const struct {
        const char* name;
        std::vector<Dice> hands;
        std::vector<int> ranks;
    } cases[] = {
        {"all apart", {{1, 2, 3}, {6, 6, 6}, {4, 5, 6}}, {3, 1, 2}},
        {"two best", {{6, 5, 4}, {1, 2, 3}, {5, 5, 5}, {5, 5, 5}}, {3, 4, 1, 1}},
        {"equal sums", {{1, 5, 6}, {4, 4, 4}, {3, 4, 5}}, {2, 1, 2}},
    };
    for (const auto& each : cases) EXPECT_EQ(ranks(each.hands), each.ranks) << each.name;
}

TEST(DiceRules, ThePotIsSharedWithTheRestToTheFirstWinner) {
    EXPECT_EQ(shares(300, 1), (std::vector<Ken>{300}));
    // 301 over 3 is 100 each with 1 left, which goes to the first share, so the shares still add
    // up to the pot.
    EXPECT_EQ(shares(301, 3), (std::vector<Ken>{101, 100, 100}));
    EXPECT_EQ(shares(0, 2), (std::vector<Ken>{0, 0}));
    EXPECT_TRUE(shares(100, 0).empty());
}

TEST(DiceRules, ThrownDiceShowEveryFaceAndOnlyFaces) {
    Random random(11);
    std::set<int> seen;
    for (int roll = 0; roll < 200; ++roll) {
        for (const int face : throwDice(random)) {
            ASSERT_GE(face, 1);
            ASSERT_LE(face, kFaces);
            seen.insert(face);
        }
    }
    // The set keeps each face once, and the checks above keep it within 1 to kFaces, so this size
    // means that no face is missing.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kFaces));
}

}  // namespace
}  // namespace tovin::server::dice
