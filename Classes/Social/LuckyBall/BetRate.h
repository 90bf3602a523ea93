// The stake on one final score, chosen on a slider of ten steps from 100 to 50,000 KEN and never more than the
// player has. The bet is sent without waiting: its answer lands in the bet history.
#pragma once

#include "CustomControl/QNControlSlider.h"
#include "Network/Model/GameModel/QNPlayerProfile.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class BetRate : public DialogLayer {
public:
    BetRate(int tourID, int matchID, int rateID) : tourID_(tourID), matchID_(matchID), rateID_(rateID) {}
    ~BetRate() override;

    // The stake for a step of the slider, for a player who has `ken`.
    static int stakeFor(float sliderValue, Ken ken);

    void onEnter() override;
    void okTouchUpInsideAction();
    void cancelTouchUpInsideAction();
    int getStake() const { return stake_; }

private:
    void sliderValueChangedAction();

    int tourID_;
    int matchID_;
    int rateID_;
    int stake_ = 0;
    Ken ken_ = 0;
    Ref<QNControlSlider> slider_;
    Ref<Label> stakeLabel_;
};

}  // namespace tovin
