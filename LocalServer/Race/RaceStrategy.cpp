#include "LocalServer/Race/RaceStrategy.h"

#include <algorithm>

namespace tovin::server::race {
namespace {

// What a move is worth, on the scale of a horse's progress.
constexpr int kKickWorth = 150;
constexpr int kSafetyWorth = 200;
constexpr int kStartWorth = 100;
constexpr int kClimbWorth = 80;
constexpr int kLongestThrow = 12;

// Whether a rival stands within a throw behind the cell, or could come out onto it.
bool isExposed(const Race& race, int cell) {
    if (cell <= kStable) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == race.turn || !race.seats[seat]) continue;
        for (const int rival : *race.seats[seat]) {
            const int gap = progress(seat, cell) - progress(seat, rival);
            if (rival == kStable ? gap == 1 : gap > 1 && gap <= kLongestThrow) return true;
        }
    }
    return false;
}

int worthOf(const Race& race, const Move& move) {
    int worth = 0;
    for (const HorseAt& victim : move.kicks) worth += kKickWorth + progress(victim.seat, victim.position);
    if (move.from == kStable) return worth + kStartWorth;
    if (move.from < kStable) return kClimbWorth - move.to;
    if (move.to < kStable) return worth + kSafetyWorth - move.to;

    // The leading horse goes first, and has the most to lose.
    const int atStake = progress(race.turn, move.to);
    if (isExposed(race, move.from)) worth += atStake / 2;
    if (isExposed(race, move.to)) worth -= atStake / 2;
    return worth + atStake;
}

}  // namespace

Dice throwDice(Random& random) {
    return {random.between(1, 6), random.between(1, 6)};
}

Move chooseMove(const Race& race, const std::vector<Move>& moves) {
    return std::ranges::max(moves, {}, [&](const Move& move) { return worthOf(race, move); });
}

void playTurn(Race& race, Random& random) {
    const Dice dice = throwDice(random);
    if (const auto moves = legalMoves(race, dice); !moves.empty()) makeMove(race, chooseMove(race, moves));
    endTurn(race, dice);
}

}  // namespace tovin::server::race
