// The race screen's view of the board: seats turned so that the own one is side 0, whose turn it is, and the dice.
#pragma once

#include <array>

#include "Network/Race/BoardLimits.h"
#include "Network/Race/BoardPieces.h"

namespace tovin {

// A seat that is not on the board is ignored by the setters; the getters answer null.
class GameManager : public RefCounted {
public:
    // By seat; an empty seat is null.
    using Players = std::array<Ref<Player>, BoardLimits::kSeats>;

    // -1 until it is set.
    int getSeatNumberOfCurrenLoginPlayer() const { return ownSeat_; }
    void setSeatNumberOfCurrenLoginPlayer(int seat);

    // A user who sat elsewhere leaves that seat.
    void addPlayer(int seat, int uid);
    void removePlayer(int uid);
    void removePlayer(const Player* player);
    Ref<Player> getPlayer(int seat) const { return BoardLimits::isSeat(seat) ? players_[seat] : nullptr; }
    Ref<Player> getPlayerByUid(int uid) const;
    Ref<Player> getCurrentPlayer() const { return getPlayer(playerInTurn_); }
    const Players& allPlayers() const { return players_; }

    // A seat.
    int getPlayerInTurn() const { return playerInTurn_; }
    void setPlayerInTurn(int seat);
    bool getAllowDice() const { return allowDice_; }
    void setAllowDice(bool allowDice) { allowDice_ = allowDice; }

    const BoardLimits& getLimits() const { return limits_; }
    // The place that lies so many steps further on a ring of that length.
    static int plusMapPlace(int place, int steps, int length);

private:
    BoardLimits limits_ = BoardLimits::fromSettings();
    bool allowDice_ = false;
    int playerInTurn_ = 0;
    int ownSeat_ = -1;
    std::array<int, BoardLimits::kSeats> sideOfSeat_{0, 1, 2, 3};
    Players players_;
};

}  // namespace tovin
