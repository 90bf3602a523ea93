/*
 * Checks the card rules without a server: each test builds a Game or a few cards and calls the
 * rule functions directly. classify() turns sorted cards into a combination or nothing, beats()
 * and cutKind() compare two combinations, and play() and pass() move a Game on from turn to turn.
 * choosePlay() picks for computer players and its result is fed back into play() in the last test.
 * Cards are written as rank and suit, with 3 the lowest rank, 2 the highest, and the suits rising
 * s, c, d, h.
 */
#include <gtest/gtest.h>

#include "LocalServer/Tables/TienLenRules.h"
#include "tests/LocalServer/CardFaces.h"

namespace tovin::server::tienlen {
namespace {

int card(const std::string& face) {
    return cardOf(face, kTienLenRanks);
}

// Sorted, as hands are kept.
Cards cards(std::initializer_list<const char*> faces) {
    // The faces may be listed in any order by a test, but classify() finds no combination in cards
    // that are out of order, so they are sorted here.
    Cards result = cardsOf(faces, kTienLenRanks);
    std::ranges::sort(result);
    return result;
}

TEST(TienLenRules, CardsFormTheseCombinations) {
    // The limits of the shapes: a run needs three cards and a run of pairs three pairs, and
    // neither may contain a 2, so Q K A is a run but K A 2 is not. The last rows use raw card
    // numbers, since cards() would sort them: one pair is out of order and the other holds the
    // same card twice.
    const struct {
        Cards cards;
        std::optional<Shape> shape;
    } cases[] = {
        {cards({"3s"}), Shape::Single},
        {cards({"7c", "7h"}), Shape::Pair},
        {cards({"7c", "8h"}), std::nullopt},
        {cards({"9s", "9c", "9d"}), Shape::Triple},
        {cards({"Js", "Jc", "Jd", "Jh"}), Shape::Four},
        {cards({"3s", "4d", "5h"}), Shape::Run},
        {cards({"Qs", "Kd", "Ah"}), Shape::Run},
        {cards({"Ks", "Ad", "2h"}), std::nullopt},
        {cards({"3s", "4d"}), std::nullopt},
        {cards({"5s", "5c", "6d", "6h", "7s", "7c"}), Shape::PairRun},
        {cards({"5s", "5c", "6d", "6h"}), std::nullopt},
        {cards({"As", "Ac", "2d", "2h", "3s", "3c"}), std::nullopt},
        {{}, std::nullopt},
        {{5, 3}, std::nullopt},
        {{3, 3}, std::nullopt},
    };
    for (const auto& each : cases) {
        const auto combo = classify(each.cards);
        EXPECT_EQ(combo ? std::optional(combo->shape) : std::nullopt, each.shape)
            << ::testing::PrintToString(each.cards);
    }
}

TEST(TienLenRules, APlayBeatsTheTableByShapeSizeAndTopCard) {
    // cut tells what a bomb has cut: 1 for a single 2, 2 for a pair of 2s, 4 for three pairs in a
    // run, and 0 for an ordinary win. A 2 beaten by a higher 2 is ordinary too. Rows that do not
    // beat the table carry a 0 that is not checked.
    const struct {
        const char* name;
        Cards play;
        Cards table;
        bool beats;
        int cut;
    } cases[] = {
        {"a higher single", cards({"4s"}), cards({"3h"}), true, 0},
        {"the suit breaks a tie", cards({"9h"}), cards({"9d"}), true, 0},
        {"a lower suit loses", cards({"9c"}), cards({"9d"}), false, 0},
        {"a pair against a single", cards({"5s", "5c"}), cards({"4s"}), false, 0},
        {"a longer run against a run", cards({"3s", "4s", "5s", "6s"}), cards({"4d", "5d", "6d"}), false, 0},
        {"runs by their top card", cards({"4d", "5d", "6h"}), cards({"4s", "5c", "6d"}), true, 0},
        {"four of a kind cuts a single 2", cards({"3s", "3c", "3d", "3h"}), cards({"2h"}), true, 1},
        {"three pairs in a run cut a single 2", cards({"3s", "3c", "4d", "4h", "5s", "5c"}), cards({"2s"}), true, 1},
        {"three pairs in a run do not cut two 2s", cards({"3s", "3c", "4d", "4h", "5s", "5c"}), cards({"2s", "2h"}),
         false, 0},
        {"four pairs in a run cut two 2s", cards({"3s", "3c", "4d", "4h", "5s", "5c", "6s", "6h"}), cards({"2s", "2h"}),
         true, 2},
        {"four of a kind does not cut two 2s", cards({"3s", "3c", "3d", "3h"}), cards({"2s", "2h"}), false, 0},
        {"four of a kind cuts three pairs", cards({"3s", "3c", "3d", "3h"}),
         cards({"7s", "7c", "8d", "8h", "9s", "9c"}), true, 4},
        {"a bomb does not beat an ace", cards({"3s", "3c", "3d", "3h"}), cards({"Ah"}), false, 0},
        {"a higher 2 beats a 2", cards({"2h"}), cards({"2s"}), true, 0},
    };
    for (const auto& each : cases) {
        // Dereferenced unchecked, so both sides of a new row must form a valid combination.
        const Combo play = *classify(each.play);
        const Combo table = *classify(each.table);
        EXPECT_EQ(beats(play, table), each.beats) << each.name;
        if (each.beats) {
            EXPECT_EQ(cutKind(play, table), each.cut) << each.name;
        }
    }
}

// Hands have 13 cards. Six pairs leave one card over, here the 2s. The dragon needs all twelve
// ranks from 3 to A, and its spare card is the 3d. Putting 2h in place of the ace breaks it,
// although twelve different ranks remain.
TEST(TienLenRules, SomeHandsWinAtOnce) {
    EXPECT_EQ(instantWin(cards({"2s", "2c", "2d", "2h", "3s", "5c", "7d", "9h", "Js", "Kc", "4d", "6h", "8s"})),
              InstantWin::FourTwos);
    EXPECT_EQ(instantWin(cards({"3s", "3c", "5d", "5h", "7s", "7c", "9d", "9h", "Js", "Jc", "Kd", "Kh", "2s"})),
              InstantWin::SixPairs);
    EXPECT_EQ(instantWin(cards({"3s", "4c", "5d", "6h", "7s", "8c", "9d", "10h", "Js", "Qc", "Kd", "Ah", "3d"})),
              InstantWin::Dragon);
    EXPECT_EQ(instantWin(cards({"3s", "4c", "5d", "6h", "7s", "8c", "9d", "10h", "Js", "Qc", "Kd", "2h", "3d"})),
              InstantWin::None);
}

// Leaves seats 1 and 3 undealt, so the turn has to step over an empty seat each time it changes
// hands.
Game twoSeats(Cards first, Cards second) {
    Game game;
    game.dealt = {true, false, true, false};
    game.hands[0] = std::move(first);
    game.hands[2] = std::move(second);
    return game;
}

TEST(TienLenRules, APassLocksThePlayerOutUntilTheRoundEnds) {
    Game game;
    game.dealt = {true, true, true, false};
    game.hands = {cards({"3s", "Ks"}), cards({"4s", "9h"}), cards({"5s", "6h"}), {}};
    ASSERT_EQ(play(game, 0, cards({"3s"})).error, PlayError::None);
    EXPECT_FALSE(pass(game, 0)) << "out of turn";
    ASSERT_TRUE(pass(game, 1));
    ASSERT_EQ(play(game, 2, cards({"5s"})).error, PlayError::None);
    EXPECT_EQ(game.turn, 0) << "the seat that passed is skipped";
    // Seat 1 would be next but has passed already, so nobody is left to answer the 5s. The round
    // closes and seat 2 leads.
    ASSERT_TRUE(pass(game, 0));
    EXPECT_TRUE(isLeading(game)) << "everybody else passed";
    EXPECT_EQ(game.turn, 2);
    EXPECT_FALSE(pass(game, 2)) << "the leader must play";
}

TEST(TienLenRules, IllegalPlaysChangeNothing) {
    Game game = twoSeats(cards({"3s", "4s", "9h"}), cards({"5s", "6h", "7d"}));
    // The rows below share one game, so a refused play that changed the hands would also spoil the
    // rows after it. The copy brings that to light at the row that caused it.
    const Game before = game;
    const struct {
        int seat;
        Cards cards;
        PlayError error;
    } cases[] = {
        {2, cards({"5s"}), PlayError::NotYourTurn},
        {0, cards({"5s"}), PlayError::NotInHand},
        {0, cards({"3s", "9h"}), PlayError::NoCombination},
        {0, {9 * 4 + 3, 1 * 4}, PlayError::NoCombination},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(play(game, each.seat, each.cards).error, each.error);
        EXPECT_EQ(game.hands, before.hands);
    }
    // Seat 0 can still play after its refusals, so they did not cost it the turn. The 7d is then a
    // valid single in the right turn and fails only against the 9h.
    ASSERT_EQ(play(game, 0, cards({"9h"})).error, PlayError::None);
    EXPECT_EQ(play(game, 2, cards({"7d"})).error, PlayError::TooWeak);
}

TEST(TienLenRules, TheLastCardEndsTheGameAndTheNextSeatLeadsAfterAFinisher) {
    Game game;
    game.dealt = {true, true, true, false};
    game.hands = {cards({"As"}), cards({"4s", "9h"}), cards({"5s", "6h"}), {}};
    const PlayResult result = play(game, 0, cards({"As"}));
    EXPECT_TRUE(result.finished);
    // Seat 0 is out of cards but its ace still lies on the table, so both remaining seats must
    // pass before the lead moves on.
    ASSERT_TRUE(pass(game, 1));
    ASSERT_TRUE(pass(game, 2));
    EXPECT_EQ(game.turn, 1) << "the lead passes on from the finisher";
    ASSERT_EQ(play(game, 1, cards({"4s"})).error, PlayError::None);
    ASSERT_TRUE(pass(game, 2));
    ASSERT_EQ(play(game, 1, cards({"9h"})).error, PlayError::None);
    EXPECT_TRUE(isOver(game));
    // The game ends as soon as one player is left with cards. Seat 2 still holds the 6h and is
    // entered last, so the list gives the full order of places.
    EXPECT_EQ(game.finished, (std::vector{0, 1, 2}));
}

TEST(TienLenRules, ComputerPlayersCutOnlyWhenItMatters) {
    Game game = twoSeats(cards({"3s", "3c", "3d", "3h", "5s", "6c", "7h", "8d", "9s"}), cards({"2h", "Ks"}));
    // The table is set by hand instead of through play(), so the combination, its cards and the
    // seat that played them have to agree.
    game.table = classify(cards({"2s"}));
    game.tableCards = cards({"2s"});
    game.tableSeat = 2;
    EXPECT_EQ(choosePlay(game, 0), cards({"3s", "3c", "3d", "3h"})) << "a 2 on the table is always worth a bomb";
    game.table = classify(cards({"4s"}));
    // The 5s is the cheapest single above the 4s. The four 3s could not be used here, as a bomb
    // does not beat an ordinary single.
    EXPECT_EQ(choosePlay(game, 0), cards({"5s"}));
    // No combination on the table means that the seat leads and may open with what it likes.
    game.table = std::nullopt;
    EXPECT_EQ(choosePlay(game, 0).front(), card("3s")) << "leads with the weakest card";
    EXPECT_EQ(weakestPlay(game, 2), cards({"Ks"}));
}

TEST(TienLenRules, AThousandComputerGamesAllEndWithEveryCardPlayedOrHeld) {
    // A fixed seed deals the same thousand games in each run, so a round number in a failure can
    // be found again.
    Random random(7);
    for (int round = 0; round < 1000; ++round) {
        // Seats 0 and 2 take part in all rounds, seat 1 in even ones and seat 3 in those not
        // divisible by 3. Round 2 thus has four players, round 1 has three, and round 3 has two.
        std::array<bool, kSeats> seats{true, round % 2 == 0, true, round % 3 != 0};
        Game game = deal(seats, std::nullopt, random);
        int dealtCards = 0;
        for (const Cards& hand : game.hands) dealtCards += static_cast<int>(hand.size());
        int played = 0;
        // The limit of 500 turns keeps a game that never ends from hanging the test. It then fails
        // at the isOver() check instead.
        for (int turn = 0; turn < 500 && !isOver(game); ++turn) {
            const Cards cards = choosePlay(game, game.turn);
            // An empty choice stands for a pass. A leader may not pass, so the assertion also
            // catches a computer player that finds nothing to lead with.
            if (cards.empty()) {
                ASSERT_TRUE(pass(game, game.turn)) << "game " << round;
            } else {
                ASSERT_EQ(play(game, game.turn, cards).error, PlayError::None) << "game " << round;
                played += static_cast<int>(cards.size());
            }
        }
        ASSERT_TRUE(isOver(game)) << "game " << round;
        int held = 0;
        for (const Cards& hand : game.hands) held += static_cast<int>(hand.size());
        EXPECT_EQ(played + held, dealtCards);
        // The last player, who still holds cards, is entered as well, so the list must be as long
        // as the number of seats dealt.
        EXPECT_EQ(std::ssize(game.finished), std::ranges::count(seats, true));
    }
}

}  // namespace
}  // namespace tovin::server::tienlen
