/*
 * Supplies the room list and its create dialog with what is particular to the dice tables: the
 * stake labels, the seat choices and the title. Both show their stake through a label that
 * addStakeLabels must have made before showStake runs.
 */
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "Tables/NRSelectRoomScene.h"

namespace tovin {
namespace {

constexpr int kLowestStake = 100;
constexpr int kMostSeats = 6;

}  // namespace

// Read top down: a ticked 5 wins over a ticked 4, and the 6 is what is left.
std::vector<CreateRoomDialog::SeatOption> NRCreateRoom::seatOptions() const {
    return {{5, 500}, {4, 550}, {3, 600}, {2, 650}, {kMostSeats, 450}};
}

// Matches the last seat option, the one left when no other is ticked.
int NRCreateRoom::mostPlayers() const {
    return kMostSeats;
}

void NRCreateRoom::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/ken.png", {400, 220}, 35, kLowestStake);
}

void NRCreateRoom::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

void NRSelectRoomLayer::onEnter() {
    // Both managers are reset, whichever of the two games is being entered.
    QNNCGameRoomManager::getInstance()->resetRoom();
    QNNRGameRoomManager::getInstance()->resetRoom();
    RoomListLayer::onEnter();
    stake_ = kLowestStake;
    showStake();
}

int NRSelectRoomLayer::gameId() const {
    return QNSetting::getInstance()->getGameID();
}

std::string NRSelectRoomLayer::titleKey() const {
    // An id other than NgauCai gets the "rua" title.
    return gameId() == GameId::NgauCai ? "cai" : "rua";
}

int NRSelectRoomLayer::firstHighestStake() const {
    // The player's whole KEN, brought into an int by saturate; the own profile must exist by now.
    return saturate(QNProfileManager::getInstance()->getMyProfile()->getKen());
}

void NRSelectRoomLayer::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/ken.png", {60, 460}, 30, kLowestStake);
}

void NRSelectRoomLayer::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

}  // namespace tovin
