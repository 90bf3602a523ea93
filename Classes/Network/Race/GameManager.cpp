/*
 * Seats the players for the race screen and turns the table so that the own seat becomes side 0.
 * The own seat has to be set before players are added, because addPlayer copies side and start
 * place into the player and the horses, and a later change of seat does not update them.
 */
#include "Network/Race/GameManager.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr std::array<const char*, BoardLimits::kSeats> kSeatColors = {"red", "green", "blue", "yellow"};

}  // namespace

void GameManager::setSeatNumberOfCurrenLoginPlayer(int seat) {
    if (!BoardLimits::isSeat(seat)) return;
    ownSeat_ = seat;
    // With own seat 2, seats 2, 3, 0 and 1 get sides 0, 1, 2 and 3.
    for (int side = 0; side < BoardLimits::kSeats; ++side) sideOfSeat_[(seat + side) % BoardLimits::kSeats] = side;
}

void GameManager::addPlayer(int seat, int uid) {
    if (!BoardLimits::isSeat(seat)) return;
    // Clears the user's former seat first, so that one uid never holds two seats.
    removePlayer(uid);

    auto player = makeRef<Player>(limits_.maxHorse);
    player->setUid(uid);
    player->setSeatNumber(seat);
    player->setSide(sideOfSeat_[seat]);
    player->setStartPlace(player->getSide() * limits_.quarter());
    player->setColor(kSeatColors[seat]);
    for (const auto& horse : player->getHorses()) {
        horse->setSide(player->getSide());
        horse->setPlayer(seat);
        horse->setStartPlace(player->getStartPlace());
    }
    players_[seat] = std::move(player);
}

void GameManager::removePlayer(int uid) {
    for (auto& player : players_) {
        if (player && player->getUid() == uid) player = nullptr;
    }
}

void GameManager::removePlayer(const Player* player) {
    if (!player || !BoardLimits::isSeat(player->getSeatNumber())) return;
    QNLog::writeLog("GAME MANAGER LOG: begin to remove player successfully");
    players_[player->getSeatNumber()] = nullptr;
    QNLog::writeLog("GAME MANAGER LOG: remove player successfully");
}

Ref<Player> GameManager::getPlayerByUid(int uid) const {
    for (const auto& player : players_) {
        if (player && player->getUid() == uid) return player;
    }
    return nullptr;
}

void GameManager::setPlayerInTurn(int seat) {
    if (BoardLimits::isSeat(seat)) playerInTurn_ = seat;
}

// Takes off one length at most, so steps must not exceed a lap. On a ring of 40, place 35 plus 10
// steps gives 5. The 64-bit sum cannot overflow.
int GameManager::plusMapPlace(int place, int steps, int length) {
    const std::int64_t sum = std::int64_t{place} + steps;
    return static_cast<int>(sum >= length ? sum - length : sum);
}

}  // namespace tovin
