/*
 * Works out which moves a throw allows and applies them to a plain Race value. legalMoves turns
 * each position into progress along the seat's own route, checks the cells ahead there, and turns
 * the result back into a position. makeMove and moveOf both read race.turn, so a move must be made
 * before endTurn passes the turn on.
 */
#include "LocalServer/Race/RaceRules.h"

#include <algorithm>

namespace tovin::server::race {
namespace {

// The inverse of progress, for a progress of 1 or more. Seat 1 starts on cell 15, so progress 1
// gives 15, progress 43 wraps round to cell 1, and 57 gives rung -1.
int positionAt(int seat, int progress) {
    if (progress > kRingCells) return kRingCells - progress;
    return (startCell(seat) + progress - 2) % kRingCells + 1;
}

// A ladder holds only the horses of the player in turn.
std::optional<HorseAt> horseOn(const Race& race, int position) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!race.seats[seat] || (position < kStable && seat != race.turn)) continue;
        for (int horse = 0; horse < kHorses; ++horse) {
            if ((*race.seats[seat])[horse] == position) return HorseAt{seat, horse, position};
        }
    }
    return std::nullopt;
}

// Zero when the dice do nothing for a horse in that position.
int stepsFor(int position, Dice dice) {
    if (position > kStable) return dice.sum();
    // On rung -2 the next rung is 3, so a die showing 3 climbs one step, as do start dice. In the
    // stable only start dice count.
    const int nextRung = 1 - position;
    return dice.areStartDice() || (position < kStable && dice.shows(nextRung)) ? 1 : 0;
}

std::optional<Move> moveOf(const Race& race, int horse, Dice dice) {
    const int from = (*race.seats[race.turn])[horse];
    const int origin = progress(race.turn, from);
    const int target = origin + stepsFor(from, dice);
    // A horse must land within the route: from progress 55 a sum of 7 reaches the top rung at 62,
    // while 8 is no move.
    if (target == origin || target > kRingCells + kRungs) return std::nullopt;

    Move move{horse, from, positionAt(race.turn, target)};
    for (int step = origin + 1; step <= target; ++step) {
        const auto met = horseOn(race, positionAt(race.turn, step));
        if (!met) continue;
        // An own horse blocks on any cell, the target included. A rival blocks only short of the
        // target, and on it is kicked.
        if (met->seat == race.turn || (step < target && !race.crazy)) return std::nullopt;
        move.kicks.push_back(*met);
    }
    return move;
}

}  // namespace

std::vector<Move> legalMoves(const Race& race, Dice dice) {
    std::vector<Move> moves;
    if (!race.seats[race.turn]) return moves;
    for (int horse = 0; horse < kHorses; ++horse) {
        if (auto move = moveOf(race, horse, dice)) moves.push_back(std::move(*move));
    }
    return moves;
}

void makeMove(Race& race, const Move& move) {
    for (const HorseAt& victim : move.kicks) (*race.seats[victim.seat])[victim.horse] = kStable;
    (*race.seats[race.turn])[move.horse] = move.to;
    if (move.to == -kRungs && !race.bestGoal) race.bestGoal = {race.turn, move.horse, move.to};
}

void endTurn(Race& race, Dice dice) {
    if (dice.areStartDice() && race.seats[race.turn]) return;
    // Four tries come back to the same seat, so a lone player keeps the turn.
    for (int tried = 0; tried < kSeats; ++tried) {
        race.turn = (race.turn + 1) % kSeats;
        if (race.seats[race.turn]) return;
    }
}

// Counts down from the top rung without a gap: -6, -5, -3 and 0 give 2, because -4 is missing.
int horsesHome(const Positions& positions) {
    int home = 0;
    while (std::ranges::find(positions, home - kRungs) != positions.end() && home < kHorses) ++home;
    return home;
}

bool isOver(const Race& race) {
    const auto isTaken = [](const auto& seat) { return seat.has_value(); };
    const auto isAllHome = [](const auto& seat) { return seat && horsesHome(*seat) == kHorses; };
    return std::ranges::count_if(race.seats, isTaken) <= 1 || std::ranges::any_of(race.seats, isAllHome);
}

std::vector<int> standings(const Race& race) {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (race.seats[seat]) seats.push_back(seat);
    }
    // More horses home beats any distance, and full ties keep seat order.
    std::ranges::stable_sort(seats, std::greater(), [&](int seat) {
        int distance = 0;
        for (const int position : *race.seats[seat]) distance += progress(seat, position);
        return std::pair(horsesHome(*race.seats[seat]), distance);
    });
    return seats;
}

}  // namespace tovin::server::race
