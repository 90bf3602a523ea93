/*
 * Checks the rules of the race as plain functions on a Race value, without rooms or messages. A
 * turn runs from legalMoves() through chooseMove() and makeMove() to endTurn(), which names the
 * next seat, until isOver() holds; the final test plays whole races that way and lets RacePurse
 * move KEN between accounts in the bank. Positions are 0 before the start, 1 to 56 on the ring and
 * -1 to -6 on the seat's own ladder.
 */
#include <fmt/format.h>

#include "LocalServer/Race/RacePurse.h"
#include "LocalServer/Race/RaceStrategy.h"
#include "LocalServer/Race/SideBet.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server::race {
namespace {

// Seat 1, which runs from 15 to 14, is in turn against seat 2.
Race duel(const Positions& own, const Positions& rival, bool crazy = false) {
    return {.crazy = crazy, .seats = {std::nullopt, own, rival, std::nullopt}, .turn = 1};
}

// Each move as "from>to", with "x" and the cell for every kick.
std::string describe(const std::vector<Move>& moves) {
    std::vector<std::string> words;
    for (const Move& move : moves) {
        words.push_back(fmt::format("{}>{}", move.from, move.to));
        for (const HorseAt& victim : move.kicks) words.back() += fmt::format("x{}", victim.position);
    }
    return fmt::format("{}", fmt::join(words, " "));
}

TEST(RaceRules, TheDiceAllowExactlyTheseMoves) {
    const struct {
        const char* name;
        Race race;
        Dice dice;
        const char* moves;
    } cases[] = {
        {"plain dice let nobody out", duel({}, {}), {2, 5}, ""},
        {"a double lets out or moves", duel({0, 20, -6, -5}, {}), {2, 2}, "0>15 20>24"},
        {"six and one kick from the start cell", duel({0, -4, -6, -5}, {15}), {6, 1}, "0>15x15"},
        {"an own horse holds the start cell", duel({15}, {}), {3, 3}, "15>21"},
        {"the ring wraps", duel({54}, {}), {2, 3}, "54>3"},
        {"landing kicks", duel({20}, {25}), {2, 3}, "20>25x25"},
        {"a rival on the way blocks", duel({20}, {24}), {2, 3}, ""},
        {"an own horse blocks the target", duel({20, 25}, {}), {2, 3}, "25>30"},
        {"crazy kicks all on the way", duel({20}, {25, 22}, true), {2, 4}, "20>26x22x25"},
        {"an own horse blocks in crazy too", duel({20, 23}, {22}, true), {2, 4}, "23>29"},
        {"into the ladder", duel({12}, {}), {2, 3}, "12>-3"},
        {"from the end cell to the top", duel({14}, {}), {2, 4}, "14>-6"},
        {"never past the top", duel({14}, {}), {3, 4}, ""},
        {"a taken rung blocks", duel({12, -2}, {}), {4, 1}, ""},
        {"a rival's ladder is another", duel({12}, {-1, -3}), {2, 3}, "12>-3"},
        {"a die showing the next rung climbs", duel({-1, -3}, {}), {4, 5}, "-3>-4"},
        {"the sum does not climb", duel({-4}, {}), {2, 3}, ""},
        {"start dice climb onto free rungs", duel({-1, -3, -4, -6}, {}), {1, 1}, "-1>-2 -4>-5"},
    };
    for (const auto& each : cases) EXPECT_EQ(describe(legalMoves(each.race, each.dice)), each.moves) << each.name;
}

TEST(RaceRules, TurnsBestGoalAndStandings) {
    Race race = duel({-5, -4, -3, -2}, {-5, 30});
    race.seats[0] = {56, 55, 54, 53};
    // 6 and 1 keep the turn, while 6 and 2 pass it on: from seat 1 to seat 2, then over the empty
    // seat 3 to seat 0.
    endTurn(race, {6, 1});
    EXPECT_EQ(race.turn, 1);
    makeMove(race, {0, -5, -6});
    endTurn(race, {6, 2});
    makeMove(race, {0, -5, -6});
    endTurn(race, {6, 2});
    EXPECT_EQ(race.turn, 0);
    // Seat 2 reached -6 as well, but later; an equal goal does not replace the first.
    EXPECT_EQ(race.bestGoal, (HorseAt{1, 0, -6}));

    // One horse home counts for more than four near it.
    EXPECT_EQ(standings(race), (std::vector{1, 2, 0}));
    EXPECT_FALSE(isOver(race));
    // The race ends when one seat's horses fill the rungs -3 to -6, in any order.
    race.seats[1] = {-3, -6, -4, -5};
    EXPECT_TRUE(isOver(race));
}

TEST(RaceRules, ComputerPlayersChooseSensibly) {
    const struct {
        const char* name;
        Race race;
        const char* move;
    } cases[] = {
        {"a kick before a start", duel({0, 20, 50}, {24}), "20>24x24"},
        {"a start before a run", duel({0, 20, 50}, {}), "0>15"},
        {"home before a start", duel({0, 20, 13}, {}), "13>-3"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(describe({chooseMove(each.race, legalMoves(each.race, {2, 2}))}), each.move) << each.name;
    }
}

TEST(RaceRules, TheSideBetSplitsAtTenAndATripleLoses) {
    // 5, 4 and 1 make 10, the highest small sum; 11 is the lowest big one. Triples lose on the
    // side their sum would win: 12 for big, 6 for small.
    EXPECT_TRUE(SideBet::wins(false, {5, 4, 1}));
    EXPECT_TRUE(SideBet::wins(true, {5, 4, 2}));
    EXPECT_FALSE(SideBet::wins(false, {5, 4, 2}));
    EXPECT_FALSE(SideBet::wins(true, {4, 4, 4}));
    EXPECT_FALSE(SideBet::wins(false, {2, 2, 2}));
}

using RaceMarathon = ServerTest;

TEST_F(RaceMarathon, AThousandRacesAllEndAndKeepTheKenTotal) {
    // A race that would go on for ever stops here and fails the assertion after it.
    constexpr int kMostTurns = 20'000;
    const auto& riders = hub().computerPlayers;
    const Ken total = hub().bank.total();
    // A fixed seed makes a failing race come up again at the same number.
    Random random(kSeed);

    for (int game = 0; game < 1000; ++game) {
        // Odd games are crazy and the seats go through 2, 3 and 4, so six games in a row cover
        // each pairing.
        Race race{.crazy = game % 2 == 1};
        for (int seat = 0; seat < 2 + game % 3; ++seat) race.seats[seat] = Positions{};
        // Stakes high enough for purses to run dry.
        RacePurse purse(hub().bank, 20'000, 200'000);
        // The payments of a race form one transaction. The assertions stay outside, because inside
        // the lambda they would leave just the lambda and not the test.
        hub().database.atomically([&] {
            for (int turn = 0; turn < kMostTurns && !isOver(race); ++turn) {
                const Dice dice = throwDice(random);
                if (const auto moves = legalMoves(race, dice); !moves.empty()) {
                    const Move move = chooseMove(race, moves);
                    // Paid before endTurn(), while race.turn is still the seat that kicks.
                    for (const HorseAt& victim : move.kicks) purse.payForKick(riders[victim.seat], riders[race.turn]);
                    makeMove(race, move);
                }
                endTurn(race, dice);
            }
            auto ranking = standings(race);
            // standings() gives seat numbers, but the purse pays accounts, so each seat is
            // exchanged for its computer player.
            for (int& entry : ranking) entry = riders[entry];
            purse.settle(ranking);
        });
        ASSERT_TRUE(isOver(race)) << "race " << game;
        ASSERT_EQ(hub().bank.total(), total) << "race " << game;
    }
}

}  // namespace
}  // namespace tovin::server::race
