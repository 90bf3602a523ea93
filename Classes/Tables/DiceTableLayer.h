// What both dice tables add to the frame: six seats round a felt, each with its dice under a bowl, the own bowl that
// opens the own dice, a buzz at every seat, the help flag and the chip bar. A dice table adds what is played for.
#pragma once

#include "Network/MiniGames/DiceBoard.h"
#include "Tables/DiceSeats.h"
#include "Tables/DiceWidgets.h"
#include "Tables/TableLayer.h"
#include "Tables/TutoDice.h"

namespace tovin {

class DiceTableLayer : public TableLayer {
public:
    static constexpr int kSeats = dice::kSeats;

    void setResult(int d1, int d2, int d3, int userId);
    void showResult(int userId);

    // Only for tests.
    const QNMiniDiceButton& ownDice() const { return *dice_[0]; }
    const QNMiniDiceButton& diceOf(int drawn) const { return *dice_[static_cast<std::size_t>(drawn)]; }
    bool chipBarShown() const { return !chipBar_.empty() && chipBar_.front()->isVisible(); }

    void onEnter() override;

protected:
    DiceTableLayer(RoomState& room, std::string layerName) : TableLayer(room, kSeats, std::move(layerName), "") {}

    // The own bowl has been tapped.
    virtual void openOwnDice() = 0;
    // The rules that the help flag opens.
    virtual Ref<TutoDice> makeTutorial() const = 0;

    void addDice();
    void addSeatPanels();
    // A player's dice as the board has them: covered, or already open.
    void showDice(const DicePlayer& player);
    // A new game's dice come on the seats that are taken.
    void startDice();
    std::string leaveWarningKey() const override { return "warningexitdice"; }
    void hideAllDice();
    // The five chips hand their amounts to `onChip`; the reset button beside them calls `onReset`. Hidden at first.
    void addChipBar(Point resetAt, const std::function<void(int amount)>& onChip, const std::function<void()>& onReset);
    void showChipBar(bool shown);
    // Opened dice and KEN changes, alike at both tables; false for any other event.
    bool onDiceEvent(const SceneEvent& event);

    void addBackground() override;
    std::vector<BuzzPlace> buzzPlaces() const override;
    ControlPlaces controlPlaces() const override;
    void showOwnChat(const std::string& text) override;
    void holdCards(bool /*holding*/) override { toolbar().setVisible(false); }
    int drawnSeatFor(int userId, int seatNumber) const override;
    int getSeatWithUserID(int userId) const override;
    bool showsRanks() const override { return false; }
    // Whatever the game id says, a dice table goes back to the dice room list.
    void backToRoomList() override;

private:
    void addHelp();

    std::array<Ref<QNMiniDiceButton>, kSeats> dice_;
    std::vector<Ref<Node>> chipBar_;
};

}  // namespace tovin
