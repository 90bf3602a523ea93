// The Ngau Cai table: every player but the owner bets chips against the owner, then all open their dice under the bowl.
#pragma once

#include "Tables/DiceTableLayer.h"
#include "Tables/NgauCaiBet.h"
#include "Tables/QNLabelBG.h"
#include "Tables/TableScene.h"

namespace tovin {

class NgauCaiLayer final : public DiceTableLayer {
public:
    NgauCaiLayer();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void playerReady(int userId) override;

    void addPlayer(int userId, int seatNumber) override;
    void removePlayer(int userId) override;
    void reloadPlayerList() override;
    void syncBoard() override;
    void betKEN(int userId, int amount);
    void setBet(int amount);
    void resetBet();
    void setKenTool();

    int ownBet() const { return bet_.bet(); }
    // A drawn seat's bet label and chips.
    const QNLabelBG& betLabel(std::size_t drawn) const { return *betLabels_.at(drawn); }
    const QNBetKEN& chips(std::size_t drawn) const { return *chips_.at(drawn); }

private:
    void addSeats() override;
    void addStakeTool() override {}
    ControlPlaces controlPlaces() const override;
    void joinFromWatching(const GameRoom& room) override;

    void addGameArea() override;
    void clearGameArea() override {}
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override;
    void requestKen() override;
    // The frame's bet tool is the chip bar here, whoever asks for it.
    void showBetKEN(bool /*shown*/) override { setKenTool(); }
    void openOwnDice() override;
    Ref<TutoDice> makeTutorial() const override { return makeRef<TutoNgauCai>(); }

    void clearOwnersChips();
    void showOwnBet();

    NgauCaiBet bet_{0};
    std::array<Ref<QNLabelBG>, kSeats> betLabels_;
    std::array<Ref<QNBetKEN>, kSeats> chips_;
};

class NgauCaiScene final : public TableScene<NgauCaiLayer> {};

}  // namespace tovin
