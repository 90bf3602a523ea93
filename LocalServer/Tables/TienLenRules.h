// The rules of Tien Len, as plain functions over a plain state. docs/tien-len-rules.md tells them in words.
//
// A card is 0 to 51: its rank is card / 4 (3 lowest, then 4 to K, A, and 2 highest) and its suit card % 4 (spade,
// club, diamond, heart). A card's number is also its strength. Hands are kept sorted from weakest to strongest.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "LocalServer/Core/Random.h"

namespace tovin::server::tienlen {

constexpr int kDeck = 52;
constexpr int kHand = 13;
constexpr int kSeats = 4;
constexpr int kAce = 11;
constexpr int kTwo = 12;

using Cards = std::vector<int>;

constexpr int rankOf(int card) {
    return card / 4;
}

// The numbers travel with each play, so a client can tell what it saw.
enum class Shape { Single = 1, Pair = 2, Triple = 3, Run = 4, PairRun = 5, Four = 6 };

struct Combo {
    bool operator==(const Combo&) const = default;

    Shape shape;
    int size;
    // The strongest card, which decides between two combinations of one shape and size.
    int top;
};

// Null for cards that are no combination, or are not sorted, or hold a card twice.
std::optional<Combo> classify(const Cards& cards);
bool beats(const Combo& play, const Combo& table);
// How many 2s a play cuts, or 0; a combination that cuts another cut is 4.
int cutKind(const Combo& play, const Combo& table);

enum class InstantWin { None = 0, FourTwos = 1, SixPairs = 2, Dragon = 3 };
InstantWin instantWin(const Cards& hand);

struct Game {
    // Empty for a seat that deals no cards.
    std::array<Cards, kSeats> hands{};
    std::array<bool, kSeats> dealt{};
    // Out of the current round.
    std::array<bool, kSeats> passed{};
    // Whether the seat has played a card this game; who has not at the end is burnt.
    std::array<bool, kSeats> played{};
    // Seats in the order in which they ran out of cards or left.
    std::vector<int> finished{};
    std::optional<Combo> table{};
    Cards tableCards{};
    int tableSeat = -1;
    int turn = 0;
};

// Deals to the seats given, and has the lowest card lead, or the last game's winner when given.
Game deal(const std::array<bool, kSeats>& seats, std::optional<int> lastWinner, Random& random);

bool isLeading(const Game& game);
bool isOver(const Game& game);
// The seats that still hold cards.
int playersLeft(const Game& game);

enum class PlayError { None, NotYourTurn, NotInHand, NoCombination, TooWeak };

struct PlayResult {
    PlayError error = PlayError::None;
    Combo combo{};
    // What it cut, and how: see cutKind.
    int cut = 0;
    Cards cutCards{};
    int cutSeat = -1;
    bool finished = false;
    bool newRound = false;
};

// The cards must be sorted. Moves the turn on.
PlayResult play(Game& game, int seat, const Cards& cards);
// False when the seat may not pass: it is not its turn, or it leads. Moves the turn on.
bool pass(Game& game, int seat);
// A player who leaves ranks last of those who still hold cards.
void leave(Game& game, int seat);

// Whether a new round began, which happens when all but the last to play have passed.
bool moveTurn(Game& game);

// The weakest play that beats the table, or the weakest single when leading; empty to pass.
Cards weakestPlay(const Game& game, int seat);
// What a computer player plays: like weakestPlay, but it keeps its 2s and bombs for later when it can.
Cards choosePlay(const Game& game, int seat);

}  // namespace tovin::server::tienlen
