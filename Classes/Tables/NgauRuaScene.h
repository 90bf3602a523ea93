// The Ngau Rua table: everybody plays for the room's stake, which the owner raises with chips between games, and all
// open their dice under the bowl; the best hand takes the pot.
#pragma once

#include "Tables/DiceTableLayer.h"
#include "Tables/NgauCaiBet.h"
#include "Tables/QNLabelBG.h"
#include "Tables/TableScene.h"

namespace tovin {

class NgauRuaLayer final : public DiceTableLayer {
public:
    NgauRuaLayer();

    void onEnter() override;

    // The owner's chips: proposes the stake shown plus `amount`, unless that passes the own KEN or the table's limit.
    void setBet(int amount);
    void resetStake();

    int stakeValue() const { return stake_.bet(); }
    // Only for tests.
    const QNLabelBG& stakeLabel() const { return *stakeLabel_; }

private:
    void addSeats() override;
    void addStakeTool() override {}
    void addGameArea() override;
    void clearGameArea() override {}
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override { hideAllDice(); }
    void requestKen() override;
    void showBetKEN(bool shown) override;
    void openOwnDice() override;
    Ref<TutoDice> makeTutorial() const override { return makeRef<TutoNgauRua>(); }

    void showDiceOfBoard();
    void showStake(int stake);
    void onStakeSet();
    void onStart();

    // The stake that this screen shows and proposes; chips add to it under the same limits as a Ngau Cai bet.
    NgauCaiBet stake_{0};
    Ref<QNLabelBG> stakeLabel_;
    Ref<QNBetKEN> stakeChips_;
};

class NgauRuaScene final : public TableScene<NgauRuaLayer> {};

}  // namespace tovin
