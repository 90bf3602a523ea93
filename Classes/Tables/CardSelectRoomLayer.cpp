#include "CustomControl/KVGridView.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "Tables/CardSelectRoomScene.h"

namespace tovin {
namespace {

constexpr int kLowestStake = 100;
// The room grid's tag on every room list.
constexpr int kRoomGridTag = 2;
constexpr int kSeatsInRow = 4;
// Mau Binh and counting Tien Len can cost a player three stakes.
constexpr int kStakesAtRisk = 3;

bool risksThreeStakes(int gameId) {
    return gameId == GameId::MauBinh || gameId == GameId::TienLenCounting;
}

int ownKen() {
    return saturate(QNProfileManager::getInstance()->getMyProfile()->getKen());
}

}  // namespace

QNTLMNSelectRoomItem::QNTLMNSelectRoomItem() {
    const Size row = size();
    const int gameId = QNSetting::getInstance()->getGameID();
    const char* picture = gameId == GameId::TienLen || gameId == GameId::TienLenCounting ? "card/cardroom.png"
                          : gameId == GameId::MauBinh                                    ? "card/mauthauwaiting.png"
                                                                                         : "loto/waitingroom.png";
    addStakeCircle({0, 0.5F}, {row.width / 4, row.height / 2}, 100);
    add(ui::picture(picture).anchor(0, 1).at(0, row.height));
    add(ui::picture("UI/ken.png").scale(0.8F).anchor(0, 0).at(120, 15).z(5));
    stake_ = addAmount({150, 25});
    addLamps(kSeatsInRow, 160);
    addName({140, row.height - 20});
}

void QNTLMNSelectRoomItem::setRoom(const GameRoom* room) {
    if (!room) return;
    QNLog::writeLog("room %s %d", room->name.c_str(), room->playerCount);
    show(*room);
    showSeats(room->maxPlayers < 3 ? 2 : room->maxPlayers == 3 ? 3 : kSeatsInRow);
}

void CardCreateRoom::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/ken.png", {400, 220}, 35, kLowestStake);
}

// A Mau Binh game can cost three stakes, so its room asks a third of the KEN at most.
int CardCreateRoom::stakeCapOf(int ownKen) const {
    const int highest = QNSetting::getInstance()->getGameID() == GameId::MauBinh ? ownKen / kStakesAtRisk : ownKen;
    return highest < kLowestStake ? 0 : highest;
}

void CardCreateRoom::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

void CardSelectRoomLayer::onEnter() {
    QNNCGameRoomManager::getInstance()->resetRoom();
    QNNRGameRoomManager::getInstance()->resetRoom();
    RoomListLayer::onEnter();
    scrollSideways();
    stake_ = kLowestStake;
    showStake();
}

// Two rows of card rooms, read down each column, and more columns to the right, so that no row is cut off below.
void CardSelectRoomLayer::scrollSideways() {
    auto* grid = getChildByTag<KVGridView>(kRoomGridTag);
    if (!grid) return;
    grid->setDirection(ScrollDirection::Horizontal);
    grid->setVerticalFillOrder(FillOrder::TopDown);
    grid->reloadData();
}

int CardSelectRoomLayer::gameId() const {
    return QNSetting::getInstance()->getGameID();
}

std::string CardSelectRoomLayer::titleKey() const {
    switch (gameId()) {
        case GameId::TienLen: return "tlmn";
        case GameId::TienLenCounting: return "tldl";
        case GameId::MauBinh: return "maubinh";
        default: return "loto";
    }
}

// The filter goes up to the whole own KEN; the create dialog takes its own share of it.
int CardSelectRoomLayer::firstHighestStake() const {
    return ownKen();
}

void CardSelectRoomLayer::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/ken.png", {60, 460}, 30, kLowestStake);
}

void CardSelectRoomLayer::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

// A room is open to a player whose KEN, or a third of it, is above its stake.
Ken CardSelectRoomLayer::priceOfEntry(const GameRoom& room) const {
    const Ken above = Ken{room.betMoney} + 1;
    return risksThreeStakes(gameId()) ? above * kStakesAtRisk : above;
}

}  // namespace tovin
