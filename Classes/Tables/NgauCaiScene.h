// The Ngau Cai table: every player but the owner bets chips against the owner, then all open their dice under the bowl.
#pragma once

#include "Tables/DiceWidgets.h"
#include "Tables/NgauCaiBet.h"
#include "Tables/QNLabelBG.h"
#include "Tables/TableLayer.h"
#include "Tables/TableScene.h"

namespace tovin {

class NgauCaiLayer final : public TableLayer {
public:
    static constexpr int kSeats = 6;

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
    void setResult(int d1, int d2, int d3, int userId);
    void showResult(int userId);
    void setKenTool();

    int ownBet() const { return bet_.bet(); }
    // Only for tests.
    const QNMiniDiceButton& ownDice() const { return *dice_[0]; }

private:
    void addBackground() override;
    void addSeats() override;
    void addStakeTool() override {}
    void holdCards(bool /*holding*/) override { toolbar().setVisible(false); }
    int getSeatWithUserID(int userId) const override;
    ControlPlaces controlPlaces() const override;
    std::vector<BuzzPlace> buzzPlaces() const override;
    void showOwnChat(const std::string& text) override;
    void joinFromWatching(const GameRoom& room) override;
    void backToRoomList() override;

    void addGameArea() override;
    void clearGameArea() override {}
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override;
    void requestKen() override;
    // The frame's bet tool is the chip bar here, whoever asks for it.
    void showBetKEN(bool /*shown*/) override { setKenTool(); }
    bool showsRanks() const override { return false; }

    void addHelp();
    void clearOwnersChips();
    void showChipBar(bool shown);
    void showOwnBet();
    void openOwnDice();

    NgauCaiBet bet_{0};
    std::array<Ref<QNMiniDiceButton>, kSeats> dice_;
    std::array<Ref<QNLabelBG>, kSeats> betLabels_;
    std::array<Ref<QNBetKEN>, kSeats> chips_;
    std::vector<Ref<Node>> chipBar_;
};

class NgauCaiScene final : public TableScene<NgauCaiLayer> {};

}  // namespace tovin
