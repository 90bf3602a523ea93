// What both dice tables share: everybody's three dice under a bowl, opening them, the open time-out, and the KEN
// after the game. Ngau Cai and Ngau Rua differ in who bets what and in how a game is settled.
#pragma once

#include "LocalServer/Tables/DiceRules.h"
#include "LocalServer/Tables/TableRoom.h"

namespace tovin::server {

enum class DiceCode { OpenDice = 1, UpdateKen = 2, SyncBoard = 3, SetKen = 4, SetBet = 8 };

class DiceRoom : public TableRoom {
public:
    explicit DiceRoom(RoomSetup setup);

    // Only for tests.
    const dice::Dice& diceOf(int userId) const { return hands_.at(userId).dice; }
    bool hasOpened(int userId) const { return hands_.at(userId).opened; }

protected:
    struct Hand {
        dice::Dice dice{};
        bool opened = false;
        int rank = 0;
        Timer thinking{};
    };

    // Sets each hand's rank, before anybody sees the board.
    virtual void rank(std::map<int, Hand>& hands) const = 0;
    // Moves the KEN of the game that was thrown, and tells each player's gain.
    virtual std::vector<Result> settle(const std::map<int, Hand>& hands) = 0;
    // The fields that a table adds to a player on the board, after the user id.
    virtual void writeStake(Message&, int /*userId*/) const {}
    virtual bool handleDiceRequest(Client&, Message&) { return false; }
    // Just before the dice are thrown.
    virtual void beforeThrow() {}

    void writeBoard(Message& message) const;
    void sendBoard(int userId) const;
    void broadcastBoard() const;
    // The players at the table before or after a game, without dice.
    virtual std::vector<int> boardPlayers() const;

private:
    void beginGame() override;
    void beginUnseenGame() override;
    void showGame(int userId) override;
    void catchUp(int userId) override;
    void playerLeft(int userId, int seat) override;
    void abandonGame() override;
    bool handleGameRequest(Client& client, Message& request) override;

    void throwAll();
    void startClock();
    void open(int userId);
    void openAll();
    void endGame();
    void sendKen(int userId) const;
    Message startMessage() const;

    std::map<int, Hand> hands_;
    bool settled_ = false;
};

}  // namespace tovin::server
