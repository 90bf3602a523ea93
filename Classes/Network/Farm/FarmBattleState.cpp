/*
 * Keeps the attacking horses within their limit, hands out targets from the front of a list and
 * answers questions about the stored battles. Horses are filed under the low 32 bits of their ids.
 */
#include "Network/Farm/FarmBattleState.h"

#include "Support/QNLog.h"

namespace tovin {

void FarmBattleState::setAttackHorses(const List<GameHorseProfile>& horses) {
    attackHorses_.clear();
    for (std::size_t i = 0; i < std::min(horses.size(), kMaxAttackHorses); ++i) addAttackHorse(horses[i]);
}

void FarmBattleState::addAttackHorse(const Ref<GameHorseProfile>& horse) {
    // With four held nothing is stored, not even fresh data for one of them.
    if (attackHorses_.size() < kMaxAttackHorses) attackHorses_.store(low32(horse->horseId), horse);
}

int FarmBattleState::getAllLevelAttackHorses() const {
    // Levels 3 and 5 give 1 + 3 + 5 = 9, and no horses give 1; the 64-bit sum is narrowed only at
    // the end.
    std::int64_t total = 1;
    for (const auto& horse : attackHorses_.values()) total += horse->level;
    return saturated<int>(total);
}

int FarmBattleState::takeTarget() {
    // An empty list leaves the counter alone; the first target taken moves it from -1 to 0.
    if (targets_.empty()) return 0;
    ++counterSearch_;
    const int userId = targets_.front();
    QNLog::writeLog("getTarget ID = %d", userId);
    targets_.erase(targets_.begin());
    return userId;
}

bool FarmBattleState::isRevenge(int userId) const {
    return std::ranges::any_of(battles_.values(),
                               [&](const auto& battle) { return battle->getAttackerId() == userId; });
}

List<QNFarmBattle> FarmBattleState::battlesNotStartedBy(int userId) const {
    return battles_.copies([&](const QNFarmBattle& battle) { return battle.getAttackerId() != userId; });
}

}  // namespace tovin
