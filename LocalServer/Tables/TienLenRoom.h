// A Tien Len table, plain or counting the cards left: it deals, runs the turns by the rules, and settles the game.
#pragma once

#include "LocalServer/Tables/TableRoom.h"
#include "LocalServer/Tables/TienLenRules.h"

namespace tovin::server {

class TienLenRoom final : public TableRoom {
public:
    explicit TienLenRoom(RoomSetup setup);

    // Only for tests: the game as it stands, and the user who sits at a seat of it.
    const tienlen::Game& game() const { return game_; }
    int userAt(int seat) const { return seats_[seat]; }

private:
    struct Transfer {
        int type;
        int winnerId;
        Ken winnerBefore;
        Ken amount;
        Ken winnerAfter;
        int loserId;
        Ken loserBefore;
        Ken loserAfter;
    };

    void beginGame() override;
    void beginUnseenGame() override;
    void showGame(int userId) override;
    void catchUp(int userId) override;
    void playerLeft(int userId, int seat) override;
    void abandonGame() override;
    bool handleGameRequest(Client& client, Message& request) override;

    void lineUp();
    void openRound();
    void beginTurn();
    void timeOut();
    void act(int seat, const tienlen::Cards& cards);
    void afterTurn(int seat, bool newRound);
    void endGame();
    void settleInstantWin(int winnerSeat);

    void askPlay(Client& client, Message& request);
    void askPass(Client& client);
    void askPick(Client& client);

    int seatOf(int userId) const;
    bool counting() const;
    Ken pay(int loserId, int winnerId, Ken amount, int type, std::vector<Transfer>& transfers);
    void sendBoard(int userId) const;
    void sendTurn(int userId) const;
    void writeTransfer(Message& message, const Transfer& transfer) const;
    void sendResults(const std::vector<Transfer>& transfers, const std::vector<int>& order) const;

    tienlen::Game game_;
    std::array<int, tienlen::kSeats> seats_{};
    std::optional<int> lastWinner_;
    Clock::Duration turnEndsAt_{};
    std::vector<Transfer> cuts_;
};

}  // namespace tovin::server
