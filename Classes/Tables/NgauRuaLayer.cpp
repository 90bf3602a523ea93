#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauRua/QNNRGameMessageFactory.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/Utilities.h"
#include "Tables/NgauRuaScene.h"
#include "Tables/NgauRuaTutorial.h"

namespace tovin {
namespace {

using ui::kCenter;
using ui::kHeight;
using ui::kWidth;

// The reset button proposes the lowest stake.
constexpr int kLowestStake = 100;
constexpr int kChipBarZ = 2;
constexpr int kBuzzZ = 3;
constexpr Size kDiceSize{100, 100};
constexpr Point kStakeAt{kCenter.x, kCenter.y};
constexpr Point kStakeLabelAt{kCenter.x, kCenter.y + 50};
constexpr Size kStakeLabelSize{200, 40};
constexpr Point kResetAt{kCenter.x - 75, kCenter.y + 50};

QNNRGameRoomManager& manager() {
    return *QNNRGameRoomManager::getInstance();
}

}  // namespace

NgauRuaLayer::NgauRuaLayer() : TableLayer(manager(), kSeats, "NgauRuaLayer", "") {}

// The chip bar follows the owner's mark once the seats are known.
void NgauRuaLayer::onEnter() {
    TableLayer::onEnter();
    // Nobody holds cards here, so the warning before leaving a game follows the game alone.
    setFreeLeave(false);
    addHelp();
    setBetTool();
    if (me()->observer && isPlaying()) showDiceOfBoard();
}

void NgauRuaLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(kCenter).z(-2));
    add(ui::picture("minigame/dicegame/table.png").anchor(0.5, 0.52F).at(kCenter).z(-2));
}

void NgauRuaLayer::addHelp() {
    auto help = add(ui::button("UI/greenflag.png").anchor(1, 1).at(kWidth - 70, kHeight).z(1).onTap([this] {
        ui::playButtonSound();
        if (getParent()) openNgauRuaTutorial(*getParent());
    }));
    const Size flag = help->getContentSize();
    help->add(ui::picture("UI/icon_help.png").anchor(0.5, 1).at(flag.width / 2, flag.height));
}

// No bets stand at the seats. A control stands by its lower left corner; the seat table tells where the dice's side
// is across, so that the sum beside the dice keeps clear of the panels at the table's right.
void NgauRuaLayer::addSeats() {
    const auto& places = dice::seatPlaces();
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        const dice::SeatPlace& place = places[drawn];
        const float left = place.dice.x - place.diceAnchor.x * kDiceSize.width;
        dice_[drawn] = add(ui::make<QNMiniDiceButton>(kDiceSize).at(left, place.dice.y));
        dice_[drawn]->setEnabled(false);
    }
    dice_[0]->addHandler(ControlEvent::TouchUpInside,
                         [this] { sendRequest(QNNRGameMessageFactory::openDiceMessage(me()->getUserId())); });
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        const dice::SeatPlace& place = places[drawn];
        auto& seat = seatList()[drawn];
        seat = add(ui::make<Seat>().anchor(place.anchor.x, place.anchor.y).at(place.at));
        seat->setcallback(this);
        seat->setSeat(place.side);
    }
    reloadPlayerList();
}

void NgauRuaLayer::addBuzz() {
    for (const dice::SeatPlace& place : dice::seatPlaces()) {
        addBuzzAt(place.buzzAnchor, place.buzz, place.buzzMirrored, kBuzzZ);
    }
    addBuzzButton({930, -15});
}

// Clear of the seats at the table's left.
TableLayer::ChatPlaces NgauRuaLayer::chatPlaces() const {
    return {.emoticon = {30, kHeight - 20},
            .chat = {100, kHeight - 25},
            .picker = {100, kHeight - 400},
            .friendChat = {170, kHeight - 48}};
}

// The stake in the middle of the table, and the owner's chips.
void NgauRuaLayer::addGameArea() {
    stakeChips_ = add(ui::place(QNBetKEN::create()).at(kStakeAt));
    stakeLabel_ = add(ui::place(QNLabelBG::create()).at(kStakeLabelAt));
    stakeLabel_->setSize(kStakeLabelSize);
    showStake(stake());
    stake_.set(stake());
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

void NgauRuaLayer::onStakeSet() {
    stake_.set(stake());
    showStake(stake());
}

void NgauRuaLayer::showBetKEN(bool shown) {
    for (const Ref<Node>& control : chipBar_) control->setVisible(shown);
}

// Others take the first free seat around the table; the bottom one is the own player's, even while watching.
int NgauRuaLayer::drawnSeatFor(int userId, int /*seatNumber*/) const {
    if (QNProfileManager::getInstance()->isMe(userId)) return 0;
    if (const int shown = getSeatWithUserID(userId); shown >= 0) return shown;
    for (int drawn = 1; drawn < kSeats; ++drawn) {
        if (seatList()[static_cast<std::size_t>(drawn)]->getuserId() == 0) return drawn;
    }
    return -1;
}

int NgauRuaLayer::getSeatWithUserID(int userId) const {
    for (int drawn = 0; drawn < kSeats; ++drawn) {
        if (userId != 0 && seatList()[static_cast<std::size_t>(drawn)]->getuserId() == userId) return drawn;
    }
    return -1;
}

void NgauRuaLayer::setResult(int d1, int d2, int d3, int userId) {
    const int drawn = getSeatWithUserID(userId);
    if (drawn < 0) return;
    dice_[static_cast<std::size_t>(drawn)]->setDice(d1, d2, d3);
    if (QNProfileManager::getInstance()->isMe(userId)) dice_[static_cast<std::size_t>(drawn)]->setEnabled(true);
}

void NgauRuaLayer::showResult(int userId) {
    if (const int drawn = getSeatWithUserID(userId); drawn >= 0) dice_[static_cast<std::size_t>(drawn)]->showAnim();
}

void NgauRuaLayer::showDiceOfBoard() {
    const auto board = manager().getGameBoard();
    if (!board || !isPlaying()) return;
    for (const auto& player : board->getPlayers()) {
        setResult(player->getDice1(), player->getDice2(), player->getDice3(), player->getUserId());
        if (player->getDiceOpened()) showResult(player->getUserId());
    }
}

// The frame deals only to a seated player; a watcher's dice come from the same board, through `showDiceOfBoard`.
bool NgauRuaLayer::dealFromBoard(bool /*animate*/) {
    showDiceOfBoard();
    return false;
}

void NgauRuaLayer::onStart() {
    for (std::size_t drawn = 0; drawn < dice_.size(); ++drawn) {
        if (seatList()[drawn]->getuserId() != 0) dice_[drawn]->setStart();
    }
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

void NgauRuaLayer::onNewGame() {
    for (const Ref<QNMiniDiceButton>& dice : dice_) dice->hide();
}

void NgauRuaLayer::requestKen() {
    sendRequest(QNNRGameMessageFactory::updateKenMessage());
}

}  // namespace tovin
