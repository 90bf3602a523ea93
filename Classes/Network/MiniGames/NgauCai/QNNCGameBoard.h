// A Ngau Cai table as the server describes it: every player has three dice and a bet of their own.
#pragma once

#include "Network/MiniGames/DiceBoard.h"

namespace tovin {

class QNNCPlayer : public Model<QNNCPlayer, DicePlayer> {
public:
    static Ref<QNNCPlayer> parsePlayer(Message& message);

    int getBet() const { return bet_; }
    void setBet(int bet) { bet_ = bet; }

private:
    int bet_ = 0;
};

class QNNCGameBoard : public DiceBoard<QNNCGameBoard, QNNCPlayer> {
public:
    void setBet(int userId, int bet);
};

}  // namespace tovin
