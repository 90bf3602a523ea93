// The course of a Ngau Cai game at the table: who sits where, the bets and chips, the dice, and the replies.
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameMessageFactory.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/RoomSubcommand.h"
#include "Support/KenText.h"
#include "Support/Utilities.h"
#include "Tables/NgauCaiScene.h"

namespace tovin {

// Players sit in the order they come, not by their seats at the server. Seat 0 is the own seat, and goes to another
// player only while the own player watches.
void NgauCaiLayer::addPlayer(int userId, int /*seatNumber*/) {
    if (getSeatWithUserID(userId) >= 0) return;
    const int first = me()->observer ? 0 : 1;
    for (int drawn = first; drawn < kSeats; ++drawn) {
        auto& seat = seatList()[static_cast<std::size_t>(drawn)];
        if (seat->getuserId() != 0) continue;
        seat->setUserId(userId, true);
        reloadPlayerList();
        betKEN(userId, stake());
        break;
    }
    setReadyBtn();
}

void NgauCaiLayer::removePlayer(int userId) {
    if (const int drawn = getSeatWithUserID(userId); drawn >= 0) {
        betLabels_[static_cast<std::size_t>(drawn)]->hide();
        chips_[static_cast<std::size_t>(drawn)]->setKEN(0);
    }
    TableLayer::removePlayer(userId);
}

// A bet label shows with its player, once there is a bet to show.
void NgauCaiLayer::reloadPlayerList() {
    TableLayer::reloadPlayerList();
    for (std::size_t drawn = 0; drawn < betLabels_.size(); ++drawn) {
        if (!betLabels_[drawn]) continue;
        const bool seated = seatList()[drawn]->getuserId() != 0;
        betLabels_[drawn]->setVisible(seated && !betLabels_[drawn]->getText().empty());
    }
}

void NgauCaiLayer::showOwnBet() {
    const auto own = room().getPlayerProfile(me()->getUserId());
    if (me()->observer || !own || own->getAuthor()) return;
    betKEN(me()->getUserId(), stake());
}

void NgauCaiLayer::betKEN(int userId, int amount) {
    const int drawn = getSeatWithUserID(userId);
    if (drawn < 0) return;
    const auto index = static_cast<std::size_t>(drawn);
    betLabels_[index]->show(kenText(amount));
    if (const auto profile = room().getPlayerProfile(userId)) chips_[index]->setKEN(profile->getAuthor() ? 0 : amount);
    if (QNProfileManager::getInstance()->isMe(userId)) bet_.set(amount);
}

void NgauCaiLayer::setBet(int amount) {
    if (!bet_.add(amount, ownKen())) return;
    chips_[0]->setKEN(bet_.bet());
    betLabels_[0]->show(kenText(bet_.bet()));
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
}

void NgauCaiLayer::resetBet() {
    if (!bet_.reset(stake(), ownKen())) return;
    chips_[0]->setKEN(bet_.bet());
    betLabels_[0]->show(kenText(bet_.bet()));
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
}

void NgauCaiLayer::playerReady(int userId) {
    sendRequest(QNNCGameMessageFactory::setBetMessage(bet_.bet()));
    TableLayer::playerReady(userId);
}

void NgauCaiLayer::openOwnDice() {
    showResult(me()->getUserId());
    sendRequest(QNNCGameMessageFactory::openDiceMessage(me()->getUserId()));
}

void NgauCaiLayer::setKenTool() {
    const auto own = room().getPlayerProfile(me()->getUserId());
    showChipBar(own && !own->getAuthor() && !me()->observer && !isPlaying());
}

void NgauCaiLayer::joinFromWatching(const GameRoom& room) {
    sendRequest(GameRoomMessageFactory::joinRoomFromObserverMessage(room.groupId, room.channelId, room.roomId, true));
}

// Watchers see the bets and the dice too; nobody holds a hand here.
void NgauCaiLayer::syncBoard() {
    dealFromBoard(false);
    setReadyBtn();
}

bool NgauCaiLayer::dealFromBoard(bool /*animate*/) {
    const auto board = QNNCGameRoomManager::getInstance()->getGameBoard();
    if (!board) return false;
    for (const auto& player : board->getPlayers()) {
        betKEN(player->getUserId(), player->getBet());
        if (!isPlaying()) continue;
        showDice(*player);
    }
    return false;
}

bool NgauCaiLayer::onGameEvent(const SceneEvent& event) {
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        startDice();
        startGame(true);
        setKenTool();
        return true;
    }
    if (onDiceEvent(event)) return true;
    switch (static_cast<DiceTableSubcommand>(event.getSubcommand())) {
        case DiceTableSubcommand::SYNC_BOARD:
        case DiceTableSubcommand::SET_BET: syncBoard(); return true;
        case DiceTableSubcommand::SET_KEN: return true;
        default: return false;
    }
}

void NgauCaiLayer::onNewGame() {
    hideAllDice();
    setKenTool();
}

void NgauCaiLayer::requestKen() {
    sendRequest(QNNCGameMessageFactory::updateKenMessage());
}

void NgauCaiLayer::onProcessReceive(const SceneEvent& event) {
    TableLayer::onProcessReceive(event);
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::CHANGE_ROOM_OWNER)) clearOwnersChips();
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM) ||
        event.is(MessageCommand::GameRoom, RoomSubcommand::CHANGE_ROOM_OWNER)) {
        setKenTool();
    }
}

// The new owner holds the bank: the chips of the bet placed before go, and the label keeps the amount.
void NgauCaiLayer::clearOwnersChips() {
    for (std::size_t drawn = 0; drawn < chips_.size(); ++drawn) {
        const auto profile = room().getPlayerProfile(seatList()[drawn]->getuserId());
        if (profile && profile->getAuthor()) chips_[drawn]->setKEN(0);
    }
}

}  // namespace tovin
