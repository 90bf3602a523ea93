// The rules of the horse race, as plain functions over a plain state. docs/race-rules.md tells them in words.
//
// A position is 0 in the stable, 1 to 56 on the ring, and -1 to -6 on the owner's ladder.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tovin::server::race {

constexpr int kSeats = 4;
constexpr int kHorses = 4;
constexpr int kRingCells = 56;
constexpr int kRungs = 6;
constexpr int kStable = 0;

using Positions = std::array<int, kHorses>;

struct Dice {
    int sum() const { return first + second; }
    bool shows(int value) const { return first == value || second == value; }
    // These let a horse out, and give another turn.
    bool areStartDice() const { return first == second || (shows(1) && shows(6)); }

    int first = 1;
    int second = 1;
};

struct HorseAt {
    bool operator==(const HorseAt&) const = default;

    int seat;
    int horse;
    int position;
};

struct Race {
    // Rivals on the way are kicked instead of blocking it.
    bool crazy = false;
    // Nothing for an empty seat.
    std::array<std::optional<Positions>, kSeats> seats{};
    int turn = 0;
    // The first horse to reach the top rung.
    std::optional<HorseAt> bestGoal{};
};

// A move of the player in turn. A throw gives each horse at most one.
struct Move {
    int horse;
    int from;
    int to;
    // In the order in which they are met.
    std::vector<HorseAt> kicks{};
};

constexpr int startCell(int seat) {
    return seat * (kRingCells / kSeats) + 1;
}

constexpr int endCell(int seat) {
    return seat == 0 ? kRingCells : startCell(seat) - 1;
}

// How far a horse has come: 0 in the stable, 1 on its start cell, 56 on its end cell, 62 on the top rung.
constexpr int progress(int seat, int position) {
    if (position <= kStable) return position == kStable ? 0 : kRingCells - position;
    return (position - startCell(seat) + kRingCells) % kRingCells + 1;
}

std::vector<Move> legalMoves(const Race& race, Dice dice);
void makeMove(Race& race, const Move& move);
// The same player throws again after start dice, unless they have left.
void endTurn(Race& race, Dice dice);

// The horses that stand packed against the top of the ladder.
int horsesHome(const Positions& positions);
bool isOver(const Race& race);
// The taken seats, the leader first.
std::vector<int> standings(const Race& race);

}  // namespace tovin::server::race
