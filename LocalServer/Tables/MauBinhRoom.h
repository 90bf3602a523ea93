// A Mau Binh table: it deals, names the rows a player saves, takes each finished hand, compares every pair and
// settles, then waits while the clients replay the comparison.
#pragma once

#include "LocalServer/Tables/MauBinhRules.h"
#include "LocalServer/Tables/TableRoom.h"

namespace tovin::server {

class MauBinhRoom final : public TableRoom {
public:
    explicit MauBinhRoom(RoomSetup setup);

    // Only for tests.
    const maubinh::Cards& arrangementOf(int userId) const { return hands_.at(userId).arrangement; }
    bool hasFinished(int userId) const { return hands_.at(userId).finished; }

private:
    struct Hand {
        maubinh::Cards arrangement;
        bool finished = false;
        Timer thinking{};
    };

    void beginGame() override;
    void beginUnseenGame() override;
    void showGame(int userId) override;
    void catchUp(int userId) override;
    void playerLeft(int userId, int seat) override;
    void abandonGame() override;
    bool handleGameRequest(Client& client, Message& request) override;

    void lineUp();
    void startClock();
    void finishHand(int userId);
    void timeOut();
    void compareAll();

    void askSave(Client& client, Message& request);
    void askFinish(Client& client, Message& request);

    void sendBoard(int userId) const;
    void writeRows(Message& message, int userId, const maubinh::Cards& arrangement) const;
    int secondsLeft() const;

    std::map<int, Hand> hands_;
    Clock::Duration endsAt_{};
    bool comparing_ = false;
};

}  // namespace tovin::server
