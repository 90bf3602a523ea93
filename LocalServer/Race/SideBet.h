// The bet against the house on three dice, big or small, that goes round and round beside a race.
#pragma once

#include <array>
#include <deque>

#include "LocalServer/Rooms/Room.h"

namespace tovin::server {

class SideBet {
public:
    using Dice = std::array<int, 3>;

    // Big is a sum above 10. A triple loses either way.
    static bool wins(bool big, const Dice& dice);

    SideBet(Hub& hub, Room& room, Random random) : hub_(hub), room_(room), random_(random) {}

    void start();
    // Bets that are still open go back to their players.
    void stop();
    void refund(int userId);
    void place(Client& client, bool big, int stake);

    void scriptDice(const Dice& dice) { scripted_.push_back(dice); }

private:
    struct Bet {
        bool big;
        int stake;
    };

    void announce();
    void open();
    void close();
    void reveal();
    void then(Clock::Duration delay, void (SideBet::*step)());
    Dice throwDice();
    int limitOf(int userId) const;

    Hub& hub_;
    Room& room_;
    Random random_;
    Timer next_;
    bool open_ = false;
    std::map<int, Bet> bets_;
    std::deque<Dice> scripted_;
};

}  // namespace tovin::server
