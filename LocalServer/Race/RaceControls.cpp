/*
 * Looks up the person's race room anew on each call, so nothing goes stale when they change rooms
 * or leave. The rest reads or alters that room's own state and goes through its usual steps, so
 * clients see a rigged board as they would any other.
 */
#include "LocalServer/Race/RaceControls.h"

#include <stdexcept>

#include "LocalServer/Race/RaceStrategy.h"
#include "LocalServer/Rooms/RoomService.h"

namespace tovin::server {

RaceRoom* RaceControls::findRoom() const {
    return dynamic_cast<RaceRoom*>(server_.service<RoomService>()->rooms().roomOf(userId_));
}

RaceRoom& RaceControls::room() const {
    RaceRoom* found = findRoom();
    if (!found) throw std::logic_error("the user is in no race room");
    return *found;
}

void RaceControls::setBalance(int userId, Ken wanted) {
    // With 500 KEN and 200 wanted, the change is -300, so 300 goes from the user to the house.
    const Ken change = wanted - balance(userId);
    Bank& bank = server_.hub().bank;
    bank.transfer(change > 0 ? kHouse : userId, change > 0 ? userId : kHouse, std::abs(change), "adjustment");
    if (isInRoom() && room().find(userId)) room().announceKen(userId);
}

std::vector<int> RaceControls::rivals() const {
    std::vector<int> userIds;
    for (const Member* player : room().players()) {
        if (player->userId != userId_) userIds.push_back(player->userId);
    }
    return userIds;
}

int RaceControls::seatOf(int playerId) const {
    const Member* player = room().find(playerId);
    if (!player || !player->isSeated()) throw std::logic_error("that player has no seat in the room");
    return player->seat;
}

std::map<int, race::Positions> RaceControls::positions() const {
    const RaceRoom& track = room();
    std::map<int, race::Positions> byUser;
    // Only seats in the standings are read, since a player who left has no positions to
    // dereference.
    for (const int seat : race::standings(track.race_)) byUser[track.riders_[seat].userId] = *track.race_.seats[seat];
    return byUser;
}

std::vector<race::Move> RaceControls::choices() const {
    if (phase() != TurnPhase::Choosing) return {};
    return race::legalMoves(room().race_, room().dice_);
}

race::Move RaceControls::bestChoice() const {
    const auto moves = choices();
    if (moves.empty()) throw std::logic_error("nobody is choosing a move");
    return race::chooseMove(room().race_, moves);
}

void RaceControls::scriptDice(int playerId, const std::vector<race::Dice>& throws) {
    // New throws queue up behind those not yet used.
    auto& scripted = room().scriptedDice_[playerId];
    scripted.insert(scripted.end(), throws.begin(), throws.end());
}

void RaceControls::place(int playerId, const race::Positions& positions) {
    if (!isRacing()) throw std::logic_error("no race is running");
    RaceRoom& track = room();
    track.race_.seats[seatOf(playerId)] = positions;
    track.broadcast(track.boardMessage());
    // The moves on offer belonged to the old board. If none is legal now, this passes the turn on.
    if (track.phase_ == TurnPhase::Choosing) track.offerMoves();
}

void RaceControls::makeLeave(int playerId) {
    // Called for its check alone: it throws if the player has no seat.
    seatOf(playerId);
    room().remove(playerId);
}

}  // namespace tovin::server
