#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameMessageFactory.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/Utilities.h"
#include "Tables/NgauCaiScene.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr float kW = kWidth;
constexpr float kH = kHeight;

struct SeatPlace {
    Point anchor;
    Point at;
    int side;
    Point diceAnchor;
    Point dice;
    Point labelAnchor;
    Point label;
    Point chips;
};

const std::array<SeatPlace, NgauCaiLayer::kSeats> kPlaces{{
    {{0.5F, 0}, {0.55F * kW, 35}, 0, {0.5F, 0}, {0.45F * kW, 120}, {1, 0}, {0.72F * kW, 50}, {0.47F * kW, 230}},
    {{0.5F, 1},
     {0.5F * kW, kH - 30},
     2,
     {0.5F, 1},
     {0.45F * kW, kH - 220},
     {1, 1},
     {0.65F * kW, kH - 50},
     {0.58F * kW, kH - 100}},
    {{1, 0.5F},
     {kW - 50, 0.75F * kH},
     1,
     {1, 0.5F},
     {kW - 253, 0.6F * kH},
     {1, 0.5F},
     {kW - 100, 0.85F * kH},
     {kW - 280, 0.75F * kH}},
    {{0, 0.5F}, {50, 0.75F * kH}, 3, {0, 0.5F}, {150, 0.6F * kH}, {0, 0.5F}, {100, 0.85F * kH}, {160, 0.75F * kH}},
    {{1, 0.5F},
     {kW - 50, 0.25F * kH},
     1,
     {1, 0.5F},
     {kW - 253, 0.19F * kH},
     {1, 0.5F},
     {kW - 100, 0.4F * kH},
     {kW - 280, 0.35F * kH}},
    {{0, 0.5F}, {50, 0.25F * kH}, 3, {0, 0.5F}, {150, 0.19F * kH}, {0, 0.5F}, {100, 0.4F * kH}, {160, 0.35F * kH}},
}};

struct Chip {
    const char* picture;
    const char* value;
    float x;
    int amount;
};

constexpr Chip kChips[] = {
    {"minigame/K1.png", "100", 40, 100},  {"minigame/K2.png", "500", 120, 500},   {"minigame/K3.png", "1K", 200, 1000},
    {"minigame/K4.png", "5K", 280, 5000}, {"minigame/K5.png", "10K", 360, 10000},
};

QNNCGameRoomManager& manager() {
    return *QNNCGameRoomManager::getInstance();
}

}  // namespace

NgauCaiLayer::NgauCaiLayer() : TableLayer(manager(), kSeats, "NgauCaiLayer", "") {}

// The chip bar shows only once the seats and the room's board are known.
void NgauCaiLayer::onEnter() {
    TableLayer::onEnter();
    setKenTool();
}

void NgauCaiLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(ui::kCenter).z(-2));
    add(ui::picture("minigame/dicegame/table.png").anchor(0.5, 0.52F).at(ui::kCenter).z(-2));
}

// Chips under the dice, the dice under the seats, and the bet labels over all.
void NgauCaiLayer::addSeats() {
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        chips_[drawn] = add(ui::place(QNBetKEN::create()).at(kPlaces[drawn].chips));
    }
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        const SeatPlace& place = kPlaces[drawn];
        dice_[drawn] = add(
            ui::make<QNMiniDiceButton>(Size{100, 100}).anchor(place.diceAnchor.x, place.diceAnchor.y).at(place.dice));
        dice_[drawn]->setEnabled(false);
    }
    dice_[0]->addHandler(ControlEvent::TouchUpInside, [this] { openOwnDice(); });
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        const SeatPlace& place = kPlaces[drawn];
        auto& seat = seatList()[drawn];
        seat = add(ui::make<Seat>().anchor(place.anchor.x, place.anchor.y).at(place.at));
        seat->setcallback(this);
        seat->setSeat(place.side);
    }
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        const SeatPlace& place = kPlaces[drawn];
        betLabels_[drawn] = add(
            ui::place(QNLabelBG::create()).anchor(place.labelAnchor.x, place.labelAnchor.y).at(place.label).hidden());
    }
    betLabels_[0]->setSize({200, 40});
    reloadPlayerList();
}

void NgauCaiLayer::addGameArea() {
    bet_ = NgauCaiBet(stake());
    for (const Chip& chip : kChips) {
        chipBar_.push_back(add(ui::button(chip.picture).at(chip.x, 70).z(2).onTap([this, amount = chip.amount] {
            ui::playButtonSound();
            setBet(amount);
        })));
        auto value = add(ui::place(QNLabelBG::create()).at(chip.x, 15).z(2));
        value->setSize({45, 80});
        value->show(chip.value);
        chipBar_.push_back(value);
    }
    chipBar_.push_back(add(ui::button("minigame/mig.png").at(0.64F * kW, 50).z(2).onTap([this] {
        ui::playButtonSound();
        resetBet();
    })));
    showChipBar(false);
}

int NgauCaiLayer::drawnSeatFor(int userId, int /*seatNumber*/) const {
    if (QNProfileManager::getInstance()->isMe(userId)) return 0;
    if (const int shown = getSeatWithUserID(userId); shown >= 0) return shown;
    for (int drawn = 1; drawn < kSeats; ++drawn) {
        if (seatList()[static_cast<std::size_t>(drawn)]->getuserId() == 0) return drawn;
    }
    return -1;
}

int NgauCaiLayer::getSeatWithUserID(int userId) const {
    for (int drawn = 0; drawn < kSeats; ++drawn) {
        if (userId != 0 && seatList()[static_cast<std::size_t>(drawn)]->getuserId() == userId) return drawn;
    }
    return -1;
}

void NgauCaiLayer::betKEN(int userId, int amount) {
    const int drawn = getSeatWithUserID(userId);
    if (drawn < 0) return;
    const auto index = static_cast<std::size_t>(drawn);
    betLabels_[index]->show(intToString(amount));
    if (const auto profile = room().getPlayerProfile(userId)) chips_[index]->setKEN(profile->getAuthor() ? 0 : amount);
    if (QNProfileManager::getInstance()->isMe(userId)) bet_.set(amount);
}

void NgauCaiLayer::setBet(int amount) {
    if (!bet_.add(amount, ownKen())) return;
    chips_[0]->setKEN(bet_.bet());
    betLabels_[0]->show(intToString(bet_.bet()));
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
}

void NgauCaiLayer::resetBet() {
    if (!bet_.reset(stake(), ownKen())) return;
    chips_[0]->setKEN(bet_.bet());
    betLabels_[0]->show(intToString(bet_.bet()));
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
}

void NgauCaiLayer::playerReady(int userId) {
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
    TableLayer::playerReady(userId);
}

void NgauCaiLayer::setResult(int d1, int d2, int d3, int userId) {
    const int drawn = getSeatWithUserID(userId);
    if (drawn < 0) return;
    dice_[static_cast<std::size_t>(drawn)]->setDice(d1, d2, d3);
    if (QNProfileManager::getInstance()->isMe(userId)) dice_[static_cast<std::size_t>(drawn)]->setEnabled(true);
}

void NgauCaiLayer::showResult(int userId) {
    if (const int drawn = getSeatWithUserID(userId); drawn >= 0) dice_[static_cast<std::size_t>(drawn)]->showAnim();
}

void NgauCaiLayer::openOwnDice() {
    dice_[0]->showAnim();
    sendRequest(QNNCGameMessageFactory::openDiceMessage(me()->getUserId()));
}

void NgauCaiLayer::showChipBar(bool shown) {
    for (const Ref<Node>& control : chipBar_) control->setVisible(shown);
}

void NgauCaiLayer::setKenTool() {
    const auto own = room().getPlayerProfile(me()->getUserId());
    showChipBar(own && !own->getAuthor() && !me()->observer && !isPlaying());
}

bool NgauCaiLayer::dealFromBoard(bool /*animate*/) {
    const auto board = manager().getGameBoard();
    if (!board) return false;
    for (const auto& player : board->getPlayers()) {
        betKEN(player->getUserId(), player->getBet());
        if (!isPlaying()) continue;
        setResult(player->getDice1(), player->getDice2(), player->getDice3(), player->getUserId());
        if (player->getDiceOpened()) showResult(player->getUserId());
    }
    return false;
}

bool NgauCaiLayer::onGameEvent(const SceneEvent& event) {
    const auto userIdIn = [&] {
        const auto* box = event.getObject<QNInteger>();
        return box ? box->getValue() : 0;
    };
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        for (std::size_t drawn = 0; drawn < dice_.size(); ++drawn) {
            if (seatList()[drawn]->getuserId() != 0) dice_[drawn]->setStart();
        }
        startGame(true);
        setKenTool();
        return true;
    }
    switch (static_cast<DiceTableSubcommand>(event.getSubcommand())) {
        case DiceTableSubcommand::OPEN_DICE: showResult(userIdIn()); return true;
        case DiceTableSubcommand::UPDATE_KEN: setKen(userIdIn()); return true;
        case DiceTableSubcommand::SYNC_BOARD:
        case DiceTableSubcommand::SET_BET: syncBoard(); return true;
        case DiceTableSubcommand::SET_KEN: return true;
        default: return false;
    }
}

void NgauCaiLayer::onNewGame() {
    for (const Ref<QNMiniDiceButton>& dice : dice_) dice->hide();
    setKenTool();
}

void NgauCaiLayer::requestKen() {
    sendRequest(QNNCGameMessageFactory::updateKenMessage());
}

}  // namespace tovin
