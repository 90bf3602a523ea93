/*
 * Keeps the board as two linked records: each seat's player and horses, found by user id, and the
 * horses noted on path and goal cells. The seat table is filled first, and startGameBoard then
 * builds players and horses from it. One signed number says where a horse stands: 0 is the stable,
 * positive numbers are path cells and negative ones are goal cells. Moves arrive through the
 * callback methods, which look the horse up by owner and index and change its position.
 */
#include "Network/Race/GameBoard.h"

#include "Support/QNLog.h"

namespace tovin {

void GameHorse::resetHorse(int ownerId, int horseIndex, int start, int end) {
    playerId = ownerId;
    index = horseIndex;
    startCell = start;
    endCell = end;
    position = 0;
    horseId_ = 0;
    QNLog::writeLog("reset horse to %d %d %d %d\n", playerId, index, startCell, endCell);
}

void GameBoard::startGameBoard() {
    for (int seat = 0; seat < BoardLimits::kSeats; ++seat) {
        if (playerIds_[seat] != 0) {
            // Objects already in the seat are reused, so whoever holds a Ref to a player or horse
            // sees the new values.
            layOutSeat(seat);
        } else {
            seats_[seat] = {};
        }
    }
    pathCells_ = {};
    bestPlayer_ = 0;
    bestHorse_ = 0;
}

void GameBoard::layOutSeat(int seat) {
    const int userId = playerIds_[seat];
    const int start = limits_.startCell(seat);
    const int end = limits_.endCell(seat);
    auto& [player, horses, goalCells] = seats_[seat];
    if (!player) player = makeRef<GamePlayer>(userId);
    player->reset(userId);
    for (int index = 0; index < limits_.maxHorse; ++index) {
        QNLog::writeLog("%d %d start %d end %d", seat, index, start, end);
        if (!horses[index]) horses[index] = makeRef<GameHorse>();
        horses[index]->resetHorse(userId, index, start, end);
    }
    goalCells = {};
}

// The dice, the turn and the state keep their values; the seat table is cleared too, so ids must
// be set again before the next start.
void GameBoard::resetGameBoard() {
    playerIds_ = {};
    seats_ = {};
    pathCells_ = {};
    bestPlayer_ = 0;
    bestHorse_ = 0;
}

// A non-zero id is only noted in the table. The seat gets its player and horses from
// startGameBoard or from the setters for them.
void GameBoard::setGamePlayerIdAtIndex(int userId, int seat) {
    if (!BoardLimits::isSeat(seat)) return;
    if (userId == 0) emptySeat(seat);
    playerIds_[seat] = userId;
}

// Resets the objects in place instead of dropping them, so a Ref held elsewhere shows owner 0 and
// the stable.
void GameBoard::emptySeat(int seat) {
    auto& [player, horses, goalCells] = seats_[seat];
    if (player) player->reset(0);
    for (int index = 0; index < limits_.maxHorse; ++index) {
        if (!horses[index]) continue;
        QNLog::writeLog("%d start %d end %d", seat, 0, 0);
        horses[index]->resetHorse(0, index, 0, 0);
    }
    goalCells = {};
}

void GameBoard::setGamePlayer(Ref<GamePlayer> player, int seat) {
    if (BoardLimits::isSeat(seat)) seats_[seat].player = std::move(player);
}

Ref<GamePlayer> GameBoard::getGamePlayer(int seat) const {
    return BoardLimits::isSeat(seat) ? seats_[seat].player : nullptr;
}

const GameBoard::Seat* GameBoard::seatOf(int userId) const {
    for (const Seat& seat : seats_) {
        if (seat.isHeldBy(userId)) return &seat;
    }
    return nullptr;
}

Ref<GameHorse> GameBoard::getPlayerHorse(int userId, int index) const {
    const Seat* seat = seatOf(userId);
    if (!seat || !limits_.isHorse(index)) return nullptr;
    const auto& horse = seat->horses[index];
    if (horse) QNLog::writeLog("gph %d,%d --> %d,%d\n", userId, index, horse->playerId, horse->index);
    return horse;
}

// Files the horse by its own playerId and index, so both must be set beforehand. If nobody with
// that id is seated, nothing is stored.
void GameBoard::setPlayerHorse(const Ref<GameHorse>& horse) {
    if (!horse || !limits_.isHorse(horse->index)) return;
    for (Seat& seat : seats_) {
        if (seat.isHeldBy(horse->playerId)) seat.horses[horse->index] = horse;
    }
}

void GameBoard::placeHorse(const Ref<GameHorse>& horse, int position) {
    if (!horse || !limits_.isPosition(position)) return;
    horse->position = position;
    // Both calls are made for any position, because each ignores numbers outside its own range.
    setHorseAtPosition(horse, position);
    setHorseAtGoal(horse, position);
}

void GameBoard::setHorseAtPosition(const Ref<GameHorse>& horse, int position) {
    if (!horse || !limits_.isPathCell(position)) return;
    // Path cells count from 1 and the array from 0: cell 1 is kept in slot 0.
    pathCells_[position - 1] = horse;
    QNLog::writeLog("setHorseAtPosition %d %d %d\n", horse->playerId, horse->index, horse->position);
}

Ref<GameHorse> GameBoard::getHorseAtPosition(int position) const {
    return limits_.isPathCell(position) ? pathCells_[position - 1] : nullptr;
}

void GameBoard::setHorseAtGoal(const Ref<GameHorse>& horse, int goal) {
    if (!horse || !limits_.isGoalCell(goal)) return;
    for (Seat& seat : seats_) {
        if (!seat.isHeldBy(horse->playerId)) continue;
        // Goal cells count downwards from -1: goal -1 gives slot 0 and goal -3 gives slot 2.
        seat.goalCells[-goal - 1] = horse;
        QNLog::writeLog("setHorseAtGoal %d %d %d\n", horse->playerId, horse->index, horse->position);
    }
}

Ref<GameHorse> GameBoard::getHorseAtGoal(int userId, int goal) const {
    const Seat* seat = seatOf(userId);
    return seat && limits_.isGoalCell(goal) ? seat->goalCells[-goal - 1] : nullptr;
}

void GameBoard::setDice(int dice1, int dice2) {
    dice1_ = dice1;
    dice2_ = dice2;
}

// Changes the horse's own position only; the cell records are written by placeHorse and the two
// setters it uses.
void GameBoard::setPosition(int player, int horse, int position) {
    const auto moved = getPlayerHorse(player, horse);
    if (moved && limits_.isPosition(position)) moved->position = position;
}

void GameBoard::startHorse(int player, int horse) {
    if (const auto started = getPlayerHorse(player, horse)) started->startHorse();
}

// The step count is not needed, since the position is already the destination.
void GameBoard::moveHorse(int player, int horse, int /*step*/, int position) {
    setPosition(player, horse, position);
}

void GameBoard::moveHorseToGoal(int player, int horse, int goalIndex) {
    setPosition(player, horse, goalIndex);
}

void GameBoard::kickHorse(int /*player*/, int /*horse*/, int targetPlayer, int targetHorse) {
    if (const auto target = getPlayerHorse(targetPlayer, targetHorse)) target->moveToStable();
}

// The path reports to the callback set on it, so passing this board is not enough: it must have
// been set there for its horses to move.
void GameBoard::performAction(GameActionPath* path) {
    if (path) path->performCallback(this);
}

}  // namespace tovin
