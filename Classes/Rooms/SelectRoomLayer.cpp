/*
 * Fills in what RoomListLayer leaves open for the horse races: the game, the stake labels, which
 * rooms reach the chosen stake, what entry takes and which dialog creates a room. Both layers work
 * from the inherited stake_, but the first compares a tenth of it with a room's bet, the second
 * all of it with the match money.
 */
#include "Rooms/SelectRoomLayer.h"

#include "Network/MessageCommand.h"
#include "Rooms/CreateRoom.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kLowestStake = 100;
constexpr float kStakeRow = 460;
constexpr float kStakeGap = 30;

// How many of a room's stakes a player must be able to lose.
constexpr Ken kStakesToEnter = 20;
// Counted on top of the match money, not instead of it.
constexpr Ken kStakesToEnterVip = 2;

}  // namespace

int SelectRoomLayer::gameId() const {
    return QNSetting::getInstance()->getGameID();
}

// Every game but the classic one gets the crazy title.
std::string SelectRoomLayer::titleKey() const {
    return gameId() == GameId::ClassicRace ? "classic" : "crazy";
}

void SelectRoomLayer::addStakeLabels() {
    winLabel_ = rooms::addStake(*this, "UI/kenwin.png", {60, kStakeRow}, kStakeGap, kLowestStake);
    kickLabel_ = rooms::addStake(*this, "UI/kenkick.png", {220, kStakeRow}, 25, kLowestStake / rooms::kKicksPerWin);
}

void SelectRoomLayer::showStake() {
    kickLabel_->setString(intToString(kickThreshold()));
    winLabel_->setString(kenText(stake_));
}

// A stake of 500 gives a threshold of 50: a room with a bet of 50 passes, one with 49 does not.
bool SelectRoomLayer::reachesStake(const GameRoom& room) const {
    return room.betMoney >= kickThreshold();
}

Ken SelectRoomLayer::priceOfEntry(const GameRoom& room) const {
    return kStakesToEnter * room.betMoney;
}

Ref<CreateRoomDialog> SelectRoomLayer::makeCreateDialog() const {
    return makeRef<CreateRoom>();
}

void SelectRoomVIPLayer::onEnter() {
    RoomListLayer::onEnter();
    // Set after the base's onEnter, so that this value stands whatever the base did to stake_.
    stake_ = kLowestStake;
}

int SelectRoomVIPLayer::gameId() const {
    return GameId::VipRace;
}

void SelectRoomVIPLayer::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/kenkick.png", {160, kStakeRow}, kStakeGap, kLowestStake);
}

void SelectRoomVIPLayer::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

bool SelectRoomVIPLayer::reachesStake(const GameRoom& room) const {
    return room.getMatchMoney() >= stake_;
}

// Match money of 1000 and a bet of 100 make 1200.
Ken SelectRoomVIPLayer::priceOfEntry(const GameRoom& room) const {
    return room.getMatchMoney() + kStakesToEnterVip * room.betMoney;
}

Ref<CreateRoomDialog> SelectRoomVIPLayer::makeCreateDialog() const {
    return makeRef<CreateRoomVIP>();
}

}  // namespace tovin
