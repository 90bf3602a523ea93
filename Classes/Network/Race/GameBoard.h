// The client's copy of the server's race board: who sits where, and where every horse stands in the server's terms.
#pragma once

#include <array>

#include "Network/Race/BoardLimits.h"
#include "Network/Race/GameActionPath.h"

namespace tovin {

class GameHorse : public RefCounted {
public:
    void resetHorse(int ownerId, int horseIndex, int start, int end);
    void startHorse() { position = startCell; }
    void moveToStable() { position = 0; }

    // The id of the owner's horse model; 0 until a snapshot of the board names it.
    std::int64_t getHorseID() const { return horseId_; }
    void setHorseID(std::int64_t horseId) { horseId_ = horseId; }

    int playerId = 0;
    int index = 0;
    int startCell = 0;
    int endCell = 0;
    int position = 0;

private:
    std::int64_t horseId_ = 0;
};

class GamePlayer : public RefCounted {
public:
    explicit GamePlayer(int id) : userId(id) {}

    void reset(int id) { userId = id; }

    int userId;
};

// Seats, horse indexes and positions that are not on the board are ignored by the setters; the getters answer null.
class GameBoard : public GameActionCallback {
public:
    static constexpr int kNoState = -1;
    static constexpr int kWaitingForDice = 0;
    static constexpr int kDiceThrown = 1;

    using SeatTable = std::array<int, BoardLimits::kSeats>;

    // Gives everybody in the seat table a player and a stable full of horses.
    void startGameBoard();
    void resetGameBoard();
    void endGameBoard() {}

    // User id 0 empties the seat.
    void setGamePlayerIdAtIndex(int userId, int seat);
    const SeatTable& getPlayerIdsArray() const { return playerIds_; }
    void setGamePlayer(Ref<GamePlayer> player, int seat);
    Ref<GamePlayer> getGamePlayer(int seat) const;

    Ref<GameHorse> getPlayerHorse(int userId, int index) const;
    void setPlayerHorse(const Ref<GameHorse>& horse);
    // Puts the horse there and records it on that cell.
    void placeHorse(const Ref<GameHorse>& horse, int position);
    void setHorseAtPosition(const Ref<GameHorse>& horse, int position);
    Ref<GameHorse> getHorseAtPosition(int position) const;
    void setHorseAtGoal(const Ref<GameHorse>& horse, int goal);
    Ref<GameHorse> getHorseAtGoal(int userId, int goal) const;

    void setDice(int dice1, int dice2);
    int getDice1() const { return dice1_; }
    int getDice2() const { return dice2_; }
    bool isDoubleDice() const { return dice1_ == dice2_; }
    bool isOneSixDice() const { return (dice1_ == 1 && dice2_ == 6) || (dice1_ == 6 && dice2_ == 1); }
    // Whether the throw lets a horse out of its stable.
    bool isStartDice() const { return isDoubleDice() || isOneSixDice(); }

    // The turn and the best player are user ids.
    int getTurn() const { return turn_; }
    void setTurn(int turn) { turn_ = turn; }
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    int getBestPlayer() const { return bestPlayer_; }
    void setBestPlayer(int bestPlayer) { bestPlayer_ = bestPlayer; }
    int getBestHorse() const { return bestHorse_; }
    void setBestHorse(int bestHorse) { bestHorse_ = bestHorse; }

    void startHorse(int player, int horse) override;
    void moveHorse(int player, int horse, int step, int position) override;
    void moveHorseToGoal(int player, int horse, int goalIndex) override;
    void kickHorse(int player, int horse, int targetPlayer, int targetHorse) override;
    void performAction(GameActionPath* path) override;

private:
    struct Seat {
        bool isHeldBy(int userId) const { return player && player->userId == userId; }

        Ref<GamePlayer> player;
        std::array<Ref<GameHorse>, BoardLimits::kMostHorses> horses;
        std::array<Ref<GameHorse>, BoardLimits::kMostGoalCells> goalCells;
    };

    const Seat* seatOf(int userId) const;
    void layOutSeat(int seat);
    void emptySeat(int seat);
    void setPosition(int player, int horse, int position);

    BoardLimits limits_ = BoardLimits::fromSettings();
    SeatTable playerIds_{};
    std::array<Seat, BoardLimits::kSeats> seats_;
    std::array<Ref<GameHorse>, BoardLimits::kMostPathCells> pathCells_;
    int dice1_ = 0;
    int dice2_ = 0;
    int turn_ = 0;
    int state_ = kNoState;
    int bestPlayer_ = 0;
    int bestHorse_ = 0;
};

}  // namespace tovin
