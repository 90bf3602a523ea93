// The rules of Mau Binh, as plain functions over plain values. docs/mau-binh-rules.md tells them in words.
//
// A card is 0 to 51: its rank is card / 4 (2 lowest, then 3 to K, and A highest) and its suit card % 4 (spade, club,
// diamond, heart). A hand of 13 is set in three rows: places 0 to 2 the first row, 3 to 7 the middle, 8 to 12 the last.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "LocalServer/Core/Random.h"

namespace tovin::server::maubinh {

constexpr int kDeck = 52;
constexpr int kHand = 13;
constexpr int kSeats = 4;
constexpr int kAce = 12;
constexpr int kFirstRow = 3;
constexpr int kRowSize = 5;

using Cards = std::vector<int>;

constexpr int rankOf(int card) {
    return card / 4;
}

// The numbers travel to the client, which names them.
enum class Type { HighCard = 1, Pair, TwoPairs, Triple, Straight, Flush, FullHouse, Four, StraightFlush };
enum class Natural { None = 0, SixPairs = 102, ThreeStraights, ThreeFlushes, ThreeTriples, Dragon, RoyalDragon };
constexpr int kFoul = -1;

struct Strength {
    auto operator<=>(const Strength& other) const { return key <=> other.key; }
    bool operator==(const Strength& other) const { return key == other.key; }

    Type type;
    // The type, then the ranks by how often they occur and by height, four bits each: what breaks ties.
    int key;
};

// Of a row of three or five cards; three cards make at best a triple.
Strength strength(std::span<const int> row);
// The three rows of an arrangement, first to last.
std::array<Cards, 3> rows(const Cards& arrangement);
bool isFoul(const Cards& arrangement);
Natural natural(const Cards& arrangement);
int aces(const Cards& hand);

// One pair of players, from the first one's side.
struct Comparison {
    bool wholeHand = false;
    // For a whole-hand result only the first counts.
    std::array<int, 3> rowScores{};
    int aceScore = 0;

    int total() const { return rowScores[0] + rowScores[1] + rowScores[2] + aceScore; }
};
Comparison compare(const Cards& own, const Cards& rival);

// Whether an arrangement holds exactly the cards of a hand.
bool isArrangementOf(const Cards& arrangement, const Cards& hand);
// A good arrangement that does not foul, as a computer player sets it; also what a player is dealt.
Cards arrange(Cards hand);
std::array<Cards, kSeats> deal(int players, Random& random);

}  // namespace tovin::server::maubinh
