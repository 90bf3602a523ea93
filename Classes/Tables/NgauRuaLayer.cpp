#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauRua/QNNRGameMessageFactory.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/Utilities.h"
#include "Tables/NgauRuaScene.h"
#include "Tables/TutoDice.h"

namespace tovin {
namespace {

using ui::kCenter;
using ui::kHeight;
constexpr int kTutorialZ = 100;
using ui::kWidth;

// The reset button proposes the lowest stake.
constexpr int kLowestStake = 100;
constexpr int kChipBarZ = 2;
constexpr Size kStakeLabelSize{200, 40};
constexpr Point kStakeLabelAt{kCenter.x, kCenter.y + 50};
constexpr Point kResetAt{kCenter.x - 75, kCenter.y + 50};

QNNRGameRoomManager& manager() {
    return *QNNRGameRoomManager::getInstance();
}

}  // namespace

NgauRuaLayer::NgauRuaLayer() : DiceTableLayer(manager(), "NgauRuaLayer") {}

// The chip bar follows the owner's mark once the seats are known.
void NgauRuaLayer::onEnter() {
    DiceTableLayer::onEnter();
    // Nobody holds cards here, so the warning before leaving a game follows the game alone.
    setFreeLeave(false);
    addHelp();
    setBetTool();
    if (me()->observer) showDiceOfBoard();
}

void NgauRuaLayer::addHelp() {
    auto help = add(ui::button("UI/greenflag.png").anchor(1, 1).at(kWidth - 70, kHeight).z(1).onTap([this] {
        ui::playButtonSound();
        if (Node* parent = getParent()) parent->addChild(makeRef<TutoNgauRua>(), kTutorialZ);
    }));
    const Size flag = help->getContentSize();
    help->add(ui::picture("UI/icon_help.png").anchor(0.5, 1).at(flag.width / 2, flag.height));
}

// No bets stand at the seats.
void NgauRuaLayer::addSeats() {
    addDice();
    addSeatPanels();
}

// The stake in the middle of the table, and the owner's chips.
void NgauRuaLayer::addGameArea() {
    stakeChips_ = add(ui::place(QNBetKEN::create()).at(kCenter));
    stakeLabel_ = add(ui::place(QNLabelBG::create()).at(kStakeLabelAt));
    stakeLabel_->setSize(kStakeLabelSize);
    onStakeSet();
    chipBar_ = dice::addChipBar(*this, kChipBarZ, [this](int amount) { setBet(amount); });
    chipBar_.push_back(add(ui::button("minigame/mig.png").at(kResetAt).z(kChipBarZ).onTap([this] {
        ui::playButtonSound();
        resetStake();
    })));
    showBetKEN(false);
}

void NgauRuaLayer::showStake(int stake) {
    stakeChips_->setKEN(stake);
    stakeLabel_->show(intToString(stake));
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
    for (const Ref<Node>& control : chipBar_) control->setVisible(shown);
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
    const auto userIdIn = [&] {
        const auto* box = event.getObject<QNInteger>();
        return box ? box->getValue() : 0;
    };
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        onStart();
        return true;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_BET_MONEY)) {
        onStakeSet();
        return true;
    }
    switch (static_cast<DiceTableSubcommand>(event.getSubcommand())) {
        case DiceTableSubcommand::OPEN_DICE: showResult(userIdIn()); return true;
        case DiceTableSubcommand::UPDATE_KEN: setKen(userIdIn()); return true;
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
