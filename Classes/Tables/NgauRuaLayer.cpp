#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauRua/QNNRGameMessageFactory.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/KenText.h"
#include "Support/Utilities.h"
#include "Tables/NgauRuaScene.h"

namespace tovin {
namespace {

using ui::kCenter;

// The reset button proposes the lowest stake.
constexpr int kLowestStake = 100;
// Narrow enough for the reset button to its left to stay clear, wide enough for the highest stake.
constexpr Size kStakeLabelSize{74, 36};
constexpr Point kStakeLabelAt{kCenter.x, kCenter.y + 50};
constexpr Point kResetAt{kCenter.x - 75, kCenter.y + 50};

QNNRGameRoomManager& manager() {
    return *QNNRGameRoomManager::getInstance();
}

// A stack's piles grow leftwards from its origin, so the stack stands where its chips are centred on the place.
void centreChips(Node& stack, Point place) {
    const auto& chips = stack.getChildren();
    if (chips.empty()) return stack.setPosition(place);
    Rect drawn = chips.front()->getBoundingBox();
    for (const auto& chip : chips) drawn = drawn.united(chip->getBoundingBox());
    stack.setPosition({place.x - drawn.center().x, place.y});
}

}  // namespace

NgauRuaLayer::NgauRuaLayer() : DiceTableLayer(manager(), "NgauRuaLayer") {}

// The chip bar follows the owner's mark once the seats are known.
void NgauRuaLayer::onEnter() {
    DiceTableLayer::onEnter();
    setBetTool();
    if (me()->observer) showDiceOfBoard();
}

// No bets stand at the seats.
void NgauRuaLayer::addSeats() {
    addDice();
    addSeatPanels();
}

// The stake in the middle of the table, and the owner's chips.
void NgauRuaLayer::addGameArea() {
    stakeChips_ = add(ui::place(QNBetKEN::create()).at(kCenter));
    stakeLabel_ = add(ui::place(QNLabelBG::create()).anchor(0.5, 0.5).at(kStakeLabelAt));
    stakeLabel_->setSize(kStakeLabelSize);
    onStakeSet();
    addChipBar(
        kResetAt, [this](int amount) { setBet(amount); }, [this] { resetStake(); });
}

void NgauRuaLayer::showStake(int stake) {
    stakeChips_->setKEN(stake);
    centreChips(*stakeChips_, kCenter);
    stakeLabel_->show(kenText(stake));
}

void NgauRuaLayer::setBet(int amount) {
    if (!stake_.add(amount, ownKen())) return;
    showStake(stake_.bet());
    TableLayer::setBet(stake_.bet());
}

// When the own KEN cannot cover even the lowest stake, nothing is proposed, and the table keeps showing the room's.
void NgauRuaLayer::resetStake() {
    stake_.set(0);
    setBet(kLowestStake);
}

// The server has told everybody the room's stake.
void NgauRuaLayer::onStakeSet() {
    stake_.set(stake());
    showStake(stake());
}

void NgauRuaLayer::showBetKEN(bool shown) {
    showChipBar(shown);
}

void NgauRuaLayer::openOwnDice() {
    sendRequest(QNNRGameMessageFactory::openDiceMessage(me()->getUserId()));
}

void NgauRuaLayer::showDiceOfBoard() {
    const auto board = manager().getGameBoard();
    if (!board || !isPlaying()) return;
    for (const auto& player : board->getPlayers()) showDice(*player);
}

// The frame deals only to a seated player; a watcher's dice come from the same board, through `showDiceOfBoard`.
bool NgauRuaLayer::dealFromBoard(bool /*animate*/) {
    showDiceOfBoard();
    return false;
}

void NgauRuaLayer::onStart() {
    startDice();
    startGame(true);
    if (me()->observer) showDiceOfBoard();
}

bool NgauRuaLayer::onGameEvent(const SceneEvent& event) {
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        onStart();
        return true;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_BET_MONEY)) {
        onStakeSet();
        return true;
    }
    if (onDiceEvent(event)) return true;
    switch (static_cast<DiceTableSubcommand>(event.getSubcommand())) {
        case DiceTableSubcommand::SYNC_BOARD:
            if (me()->observer) showDiceOfBoard();
            syncBoard();
            return true;
        case DiceTableSubcommand::SET_KEN:
        case DiceTableSubcommand::SET_BET: return true;
        default: return false;
    }
}

void NgauRuaLayer::requestKen() {
    sendRequest(QNNRGameMessageFactory::updateKenMessage());
}

}  // namespace tovin
