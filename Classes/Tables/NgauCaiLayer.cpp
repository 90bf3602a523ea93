// How the Ngau Cai table is laid out and built: on the dice table's seats, each player's chips and bet, the chip bar
// to bet with, and the frame's big button moved out of the chips' way.
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Tables/NgauCaiScene.h"

namespace tovin {
namespace {

constexpr Size kBetSize{96, 26};
constexpr Point kResetAt{0.64F * ui::kWidth, 50};

QNNCGameRoomManager& manager() {
    return *QNNCGameRoomManager::getInstance();
}

}  // namespace

NgauCaiLayer::NgauCaiLayer() : DiceTableLayer(manager(), "NgauCaiLayer") {}

// The chip bar shows only once the seats and the room's board are known.
void NgauCaiLayer::onEnter() {
    DiceTableLayer::onEnter();
    showOwnBet();
    syncBoard();
    setKenTool();
}

// Chips under the dice, the dice under the seats, and the bet labels over all.
void NgauCaiLayer::addSeats() {
    const auto& places = dice::seatPlaces();
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        chips_[drawn] = add(ui::place(QNBetKEN::create()).at(places[drawn].chips));
    }
    addDice();
    addSeatPanels();
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        betLabels_[drawn] =
            add(ui::place(QNLabelBG::create(dice::kAmountPlate)).anchor(0.5, 0.5).at(places[drawn].bet).hidden());
        betLabels_[drawn]->setSize(kBetSize);
        betLabels_[drawn]->setTextColor(dice::kAmountColor);
    }
    reloadPlayerList();
}

void NgauCaiLayer::addGameArea() {
    bet_ = NgauCaiBet(stake());
    addChipBar(
        kResetAt, [this](int amount) { setBet(amount); }, [this] { resetBet(); });
}

TableLayer::ControlPlaces NgauCaiLayer::controlPlaces() const {
    ControlPlaces places = DiceTableLayer::controlPlaces();
    places.bigButton = {800, 10};
    places.bigButtonZ = 0;
    // A seat's KEN stands right above the button, so the arrow points at it from the left.
    places.hintArrow = {30, 36};
    places.hintArrowTurn = -90;
    places.closeZ = 2;
    return places;
}

}  // namespace tovin
