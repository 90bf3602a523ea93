/*
 * Tests how rows of cards are rated, compared and arranged in a game of thirteen-card hands. Short
 * face names are turned into cards, and three rows are joined into one flat hand, which is the
 * form that the rules take. The tests build on each other: first the strength of single rows, then
 * fouls and hands that win whole, then the score between two hands. The last one lets the
 * automatic arrangement prove itself on random deals.
 */
#include <gtest/gtest.h>

#include "LocalServer/Tables/MauBinhRules.h"
#include "tests/LocalServer/CardFaces.h"

namespace tovin::server::maubinh {
namespace {

// Ranks are read in this game's own order, so rows must be built through here for comparisons to
// come out right.
Cards cards(std::initializer_list<const char*> faces) {
    return cardsOf(faces, kMauBinhRanks);
}

TEST(MauBinhRules, RowsAreRatedInPokerOrder) {
    // The first three rows have three cards, the others five. An ace may end a straight at either
    // side, but not stand inside one: K, A, 2, 3, 4 is only a high card.
    const struct {
        Cards row;
        Type type;
    } cases[] = {
        {cards({"2s", "7c", "Kh"}), Type::HighCard},
        {cards({"7s", "7c", "Kh"}), Type::Pair},
        {cards({"7s", "7c", "7h"}), Type::Triple},
        {cards({"2s", "5c", "9h", "Jd", "Kh"}), Type::HighCard},
        {cards({"9s", "9c", "Jh", "Jd", "Kh"}), Type::TwoPairs},
        {cards({"As", "2c", "3h", "4d", "5h"}), Type::Straight},
        {cards({"10s", "Jc", "Qh", "Kd", "Ah"}), Type::Straight},
        {cards({"Ks", "Ac", "2h", "3d", "4h"}), Type::HighCard},
        {cards({"2h", "5h", "9h", "Jh", "Kh"}), Type::Flush},
        {cards({"9s", "9c", "9h", "Jd", "Jh"}), Type::FullHouse},
        {cards({"9s", "9c", "9h", "9d", "Jh"}), Type::Four},
        {cards({"5d", "6d", "7d", "8d", "9d"}), Type::StraightFlush},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(strength(each.row).type, each.type) << ::testing::PrintToString(each.row);
    }
    EXPECT_LT(strength(cards({"As", "2c", "3h", "4d", "5h"})), strength(cards({"2s", "3c", "4h", "5d", "6h"})))
        << "the ace is low in the lowest straight";
    // The pair decides before the odd card: queens with a 3 beat jacks with an ace.
    EXPECT_GT(strength(cards({"Qs", "Qc", "3h"})), strength(cards({"Js", "Jc", "Ah"})));
    EXPECT_EQ(strength(cards({"Qs", "Qc", "3h"})), strength(cards({"Qd", "Qh", "3s"}))) << "suits do not count";
}

// The first row, then the middle and the last.
Cards hand(std::initializer_list<const char*> first, std::initializer_list<const char*> middle,
           std::initializer_list<const char*> last) {
    Cards arrangement = cards(first);
    for (const Cards& row : {cards(middle), cards(last)}) arrangement.insert(arrangement.end(), row.begin(), row.end());
    return arrangement;
}

// The two fouls hold good rows in the wrong order. In six pairs the fours are split between the
// middle and the last row, so pairs count over the whole hand, with the 9 left over. The hand with
// every rank is also three straights, and in one suit three flushes too; the special result must
// come before the general ones.
TEST(MauBinhRules, AHandWhoseRowsWeakenFoulsAndSomeHandsWinWhole) {
    const struct {
        const char* name;
        Cards arrangement;
        bool foul;
        Natural natural;
    } cases[] = {
        {"rows that grow", hand({"2s", "5c", "9h"}, {"7s", "7c", "Kh", "3d", "4h"}, {"As", "Ac", "Ah", "Jd", "Jh"}),
         false, Natural::None},
        {"a first row above the middle",
         hand({"Qs", "Qc", "9h"}, {"7s", "2c", "Kh", "3d", "4h"}, {"As", "Ac", "Ah", "Jd", "Jh"}), true, Natural::None},
        {"a middle above the last",
         hand({"2s", "5c", "9h"}, {"As", "Ac", "Ah", "Jd", "Jh"}, {"7s", "7c", "Kh", "3d", "4h"}), true, Natural::None},
        {"six pairs", hand({"2s", "2c", "9h"}, {"7s", "7c", "Kh", "Kd", "4h"}, {"As", "Ac", "Qh", "Qd", "4s"}), false,
         Natural::SixPairs},
        {"three straights", hand({"2s", "3c", "4h"}, {"5s", "6c", "7h", "8d", "9h"}, {"9s", "10c", "Jh", "Qd", "Kh"}),
         false, Natural::ThreeStraights},
        {"three flushes", hand({"2s", "5s", "9s"}, {"3c", "7c", "Jc", "Kc", "4c"}, {"2h", "6h", "8h", "Qh", "Ah"}),
         false, Natural::ThreeFlushes},
        {"every rank", hand({"2s", "3c", "4h"}, {"5s", "6c", "7h", "8d", "9h"}, {"10s", "Jc", "Qh", "Kd", "Ah"}), false,
         Natural::Dragon},
        {"every rank of one suit",
         hand({"2s", "3s", "4s"}, {"5s", "6s", "7s", "8s", "9s"}, {"10s", "Js", "Qs", "Ks", "As"}), false,
         Natural::RoyalDragon},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(isFoul(each.arrangement), each.foul) << each.name;
        EXPECT_EQ(natural(each.arrangement), each.natural) << each.name;
    }
}

TEST(MauBinhRules, EachRowScoresAgainstTheRivalAndAcesCountApart) {
    const Cards fair = hand({"2s", "5c", "9h"}, {"7s", "7c", "Kh", "3d", "4h"}, {"As", "Ac", "Ah", "Jd", "Jh"});
    const Cards rival = hand({"3s", "6c", "10h"}, {"8s", "8c", "Qh", "3c", "4d"}, {"Ks", "Kc", "Kh", "Js", "Jc"});
    // The first row loses, nine high against ten high, and so does the middle, sevens against
    // eights. The last wins, a full house of aces against one of kings. The three aces against
    // none are scored apart from the rows.
    const Comparison result = compare(fair, rival);
    EXPECT_FALSE(result.wholeHand);
    EXPECT_EQ(result.rowScores, (std::array{-1, -1, 1}));
    EXPECT_EQ(result.aceScore, 3);
    EXPECT_EQ(compare(rival, fair).total(), -result.total()) << "what one wins the other loses";

    const Cards fouled = hand({"Qs", "Qc", "9h"}, {"7s", "2c", "Kh", "3d", "4h"}, {"As", "Ac", "Ah", "Jd", "Jh"});
    // Alone, its queens would win the first row and its aces the last. The foul, queens above a
    // pair of sevens, turns both into losses.
    EXPECT_EQ(compare(fouled, rival).rowScores, (std::array{-1, -1, -1})) << "a foul loses every row";

    const Cards pairs = hand({"2s", "2c", "9h"}, {"7s", "7c", "Kh", "Kd", "4h"}, {"As", "Ac", "Qh", "Qd", "4s"});
    // Six pairs win as a whole hand. Row by row the last would lose, two pairs against a full
    // house.
    const Comparison whole = compare(pairs, rival);
    EXPECT_TRUE(whole.wholeHand);
    EXPECT_GT(whole.rowScores[0], 0);
}

TEST(MauBinhRules, AThousandDealsAreArrangedWithoutAFoul) {
    Random random(7);
    // Four hands a deal make 4,000 in all, the same ones in each run because of the fixed seed.
    for (int round = 0; round < 1000; ++round) {
        const auto hands = deal(4, random);
        for (const Cards& dealt : hands) {
            const Cards arranged = arrange(dealt);
            // Comes first, because avoiding a foul means nothing if cards were lost or swapped on
            // the way.
            ASSERT_TRUE(isArrangementOf(arranged, dealt));
            EXPECT_FALSE(isFoul(arranged)) << ::testing::PrintToString(arranged);
        }
    }
}

}  // namespace
}  // namespace tovin::server::maubinh
