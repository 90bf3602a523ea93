// A test's hand on the race that one person is in: it reads the board and rigs the game. No request can reach it.
//
//   RaceControls race(localServer.game(), userId);
//   race.place(userId, {-6, -5, -4, -2});
//   race.scriptDice(userId, {{3, 1}});
#pragma once

#include "LocalServer/GameServer.h"
#include "LocalServer/Race/RaceRoom.h"

namespace tovin::server {

class RaceControls {
public:
    RaceControls(GameServer& server, int userId) : server_(server), userId_(userId) {}

    // These work anywhere. A balance is changed through the ledger.
    bool isInRoom() const { return findRoom() != nullptr; }
    bool isRacing() const { return isInRoom() && room().isPlaying(); }
    TurnPhase phase() const { return isRacing() ? room().phase_ : TurnPhase::Resting; }
    // Zero between turns and races.
    int playerInTurn() const { return phase() == TurnPhase::Resting ? 0 : room().moverId(); }
    Ken balance(int userId) const { return server_.hub().bank.balance(userId); }
    void setBalance(int userId, Ken balance);

    // The rest throws std::logic_error unless the person is in a race room, and a player named is seated in it.
    int roomId() const { return room().id(); }
    // The other seated players, by seat.
    std::vector<int> rivals() const;
    int seatOf(int playerId) const;
    // Every horse of the running or the last race, by its player's user id.
    std::map<int, race::Positions> positions() const;
    // What the player in turn can choose from; empty unless they are choosing.
    std::vector<race::Move> choices() const;
    // The one of these that a computer player would take. There must be one.
    race::Move bestChoice() const;

    // That player's next throws in this room.
    void scriptDice(int playerId, const std::vector<race::Dice>& throws);
    void scriptSideBet(const SideBet::Dice& dice) { room().sideBet_.scriptDice(dice); }
    // Moves a player's horses in the running race, and shows everybody the new board.
    void place(int playerId, const race::Positions& positions);
    void makeLeave(int playerId);

private:
    RaceRoom* findRoom() const;
    RaceRoom& room() const;

    GameServer& server_;
    int userId_;
};

}  // namespace tovin::server
