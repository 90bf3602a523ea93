// How a round of the dice side bet ended for the own player.
#pragma once

#include <string>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

// The setters store what they are given and derive nothing from one another. The two flags in
// particular are not worked out from the dice: after setting 6, 5 and 4, getBig() is still false
// until setBig(true) is called, so whoever fills this in must set each value.
class GameMiniResult : public Model<GameMiniResult> {
public:
    int getDice1() const { return dice1_; }
    void setDice1(int dice1) { dice1_ = dice1; }
    int getDice2() const { return dice2_; }
    void setDice2(int dice2) { dice2_ = dice2; }
    int getDice3() const { return dice3_; }
    void setDice3(int dice3) { dice3_ = dice3; }
    bool getBig() const { return big_; }
    void setBig(bool big) { big_ = big; }
    bool getWin() const { return win_; }
    void setWin(bool win) { win_ = win; }
    int getTime() const { return time_; }
    void setTime(int time) { time_ = time; }
    int getMoney() const { return money_; }
    void setMoney(int money) { money_ = money; }

private:
    int dice1_ = 0;
    int dice2_ = 0;
    int dice3_ = 0;
    bool big_ = false;
    bool win_ = false;
    int time_ = 0;
    int money_ = 0;
};

}  // namespace tovin
