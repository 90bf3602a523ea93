// The Ngau Rua table: everybody plays for the room's stake, which the owner raises with chips between games, and all
// open their dice under the bowl; the best hand takes the pot.
#pragma once

#include "Tables/DiceSeats.h"
#include "Tables/DiceWidgets.h"
#include "Tables/NgauCaiBet.h"
#include "Tables/QNLabelBG.h"
#include "Tables/TableLayer.h"
#include "Tables/TableScene.h"

namespace tovin {

class NgauRuaLayer final : public TableLayer {
public:
    static constexpr int kSeats = dice::kSeats;

    NgauRuaLayer();

    void onEnter() override;

    // The owner's chips: proposes the stake shown plus `amount`, unless that passes the own KEN or the table's limit.
    void setBet(int amount);
    void resetStake();
    void setResult(int d1, int d2, int d3, int userId);
    void showResult(int userId);

    int stakeValue() const { return stake_.bet(); }
    // Only for tests.
    const QNMiniDiceButton& ownDice() const { return *dice_[0]; }
    const QNMiniDiceButton& diceOf(int drawn) const { return *dice_[static_cast<std::size_t>(drawn)]; }
    bool chipBarShown() const { return !chipBar_.empty() && chipBar_.front()->isVisible(); }
    const QNLabelBG& stakeLabel() const { return *stakeLabel_; }

private:
    void addBackground() override;
    void addSeats() override;
    void addStakeTool() override {}
    void addBuzz() override;
    ChatPlaces chatPlaces() const override;
    void holdCards(bool /*holding*/) override { toolbar().setVisible(false); }
    int drawnSeatFor(int userId, int seatNumber) const override;
    int getSeatWithUserID(int userId) const override;

    void addGameArea() override;
    void clearGameArea() override {}
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override;
    void requestKen() override;
    void showBetKEN(bool shown) override;
    bool showsRanks() const override { return false; }

    void addHelp();
    void showDiceOfBoard();
    void showStake(int stake);
    void onStakeSet();
    void onStart();

    // The stake that this screen shows and proposes; chips add to it under the same limits as a Ngau Cai bet.
    NgauCaiBet stake_{0};
    std::array<Ref<QNMiniDiceButton>, kSeats> dice_;
    Ref<QNLabelBG> stakeLabel_;
    Ref<QNBetKEN> stakeChips_;
    std::vector<Ref<Node>> chipBar_;
};

class NgauRuaScene final : public TableScene<NgauRuaLayer> {};

}  // namespace tovin
