// The search for a farm to attack, and the requests of attack and defence.
#include <cinttypes>

#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using Factory = QNFarmMessageFactory;

// Targets are chosen to match the attacking horses, and still do after a change of this many levels.
constexpr int kLevelTolerance = 5;
// With fewer than this many targets queued, getTargetId asks for more. At 2, the request goes out
// while one target is still left to hand over.
constexpr std::size_t kMinQueuedTargets = 2;

}  // namespace

// The order matters: a stale queue is emptied first, so that the size check then sees it empty and
// asks for targets that match the new total.
int QNFarmManager::getTargetId() {
    const int total = getAllLevelAttackHorses();
    // The stored total stays as it is while the change is within the tolerance, so small steps add
    // up. With 40 stored, 43 and 45 keep the queue, and 46 empties it and is stored. The
    // subtraction is done in 64 bits so that it cannot overflow an int.
    if (std::abs(std::int64_t{getAllLevelOfHorses()} - total) > kLevelTolerance) {
        setTargetList({});
        setAllLevelOfHorses(total);
    }
    // The size is checked before a target is taken. With one queued, the request is sent and that
    // last target is still returned.
    if (queuedTargets() < kMinQueuedTargets) pullFarmBattleTargetList(total);
    return takeTarget();
}

// Fills the queue only when it is empty. Unlike getTargetId it neither takes a target nor updates
// the stored level total.
void QNFarmManager::pullFarmBattleNextTargetList() {
    if (queuedTargets() == 0) pullFarmBattleTargetList(getAllLevelAttackHorses());
}

void QNFarmManager::pullFarmBattleTarget(int targetUserId, int counter) {
    QNLog::writeLog("pullFarmBattleTarget...........%d %d", targetUserId, counter);
    // getTargetId gives 0 when it has no target, so its result can be passed straight in and
    // nothing is sent.
    if (targetUserId == 0) return;
    sendRequest(Factory::getFarmBattleTarget(targetUserId, counter));
    // The target's productions and product usage come by requests of their own. Unlike
    // pullFarmProfile, this does not ask for the helpers on plots and horses.
    pullFarmProductionTaskList(targetUserId);
    pullFarmProductUsageList(targetUserId);
}

// The battle id goes only into the first request; the other two need the user id of the farm to be
// shown.
void QNFarmManager::pullFarmBattleRevengeTarget(std::int64_t battleId, int userId) {
    QNLog::writeLog("pullFarmBattleRevengeTarget...........%" PRId64 " %d", battleId, userId);
    sendRequest(Factory::getFarmBattleRevengeTarget(battleId, userId));
    pullFarmProductionTaskList(userId);
    pullFarmProductUsageList(userId);
}

// Sends the given total without comparing it with the stored one. getTargetId stores a changed
// total before it calls this.
void QNFarmManager::pullFarmBattleTargetList(int totalLevel) {
    sendRequest(Factory::getFarmBattleTargetList(totalLevel));
}

void QNFarmManager::startFarmBattle(const List<GameHorseProfile>& horses, int targetUserId) {
    sendRequest(Factory::startFarmBattle(horses, targetUserId));
    QNLog::writeLog("startFarmBattle xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
}

void QNFarmManager::startFarmBattleWithFame(const List<GameHorseProfile>& horses, int targetUserId) {
    sendRequest(Factory::startFarmBattleWithFame(horses, targetUserId));
    QNLog::writeLog("startFarmBattleWithFame xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
}

// Names the earlier battle, where the two other starts name the target's user id. An int user id
// would convert to the 64-bit parameter without an error, so take care which one is passed.
void QNFarmManager::startFarmRevengeBattle(const List<GameHorseProfile>& horses, std::int64_t battleId) {
    sendRequest(Factory::startFarmRevengeBattle(horses, battleId));
    QNLog::writeLog("startFarmRevengeBattle xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
}

void QNFarmManager::updateFarmBattleMiddleResult(std::int64_t battleId, int targetUserId, int kind, int metaId,
                                                 std::int64_t objectId, bool lost) {
    // Here myUserId() is the static method, and its value goes only into the log. The request is
    // built without it.
    QNLog::writeLog("%" PRId64 " --> %d %d %d %d %" PRId64 " %d", battleId, myUserId(), targetUserId, kind, metaId,
                    objectId, lost);
    sendRequest(Factory::updateFarmBattleMiddleResult(battleId, targetUserId, kind, metaId, objectId, lost));
}

// The parameter myUserId hides the static method of that name in this body, so the id that is sent
// is the caller's. The four loss texts are all strings: attacker and defender come before the
// battle text, their weapons after it.
void QNFarmManager::updateFarmBattleResult(std::int64_t battleId, int myUserId, int targetUserId,
                                           const std::string& attackerLost, const std::string& defenderLost,
                                           const std::string& text, const std::string& attackerWeaponLost,
                                           const std::string& defenderWeaponLost) {
    QNLog::writeLog("updateFarmBattleResult...........");
    QNLog::writeLog("dLost...........%s", defenderLost.c_str());
    sendRequest(Factory::updateFarmBattleResult(battleId, myUserId, targetUserId, attackerLost, defenderLost, text,
                                                attackerWeaponLost, defenderWeaponLost));
}

// Takes the same arguments in the same order as updateFarmBattleResult but sends another kind of
// request, so the caller must know which way the battle was started.
void QNFarmManager::updateFarmBattleRevengeResult(std::int64_t battleId, int myUserId, int targetUserId,
                                                  const std::string& attackerLost, const std::string& defenderLost,
                                                  const std::string& text, const std::string& attackerWeaponLost,
                                                  const std::string& defenderWeaponLost) {
    QNLog::writeLog("updateFarmBattleRevengeResult...........");
    sendRequest(Factory::updateFarmBattleRevengeResult(battleId, myUserId, targetUserId, attackerLost, defenderLost,
                                                       text, attackerWeaponLost, defenderWeaponLost));
}

void QNFarmManager::pullFarmBattleHistory(int userId) {
    sendRequest(Factory::getFarmBattleHistory(userId));
}

void QNFarmManager::pullFarmBattleHistoryNew(int userId) {
    sendRequest(Factory::getFarmBattleHistoryNew(userId));
}

void QNFarmManager::setDefendHorse(std::int64_t horseId, int defenderCellId) {
    sendRequest(Factory::setDefendHorse(horseId, defenderCellId));
}

// The horse id is enough to lift the defence; the cell is needed only when setting it.
void QNFarmManager::unsetDefendHorse(std::int64_t horseId) {
    sendRequest(Factory::unsetDefendHorse(horseId));
}

// This request and the next two name no user, so they cannot be used to ask for another player's
// horses.
void QNFarmManager::pullDefendHorseList() {
    sendRequest(Factory::getDefendHorseList());
}

void QNFarmManager::pullAttackHorseList() {
    sendRequest(Factory::getAttackHorseList());
}

void QNFarmManager::pullAllHorseList() {
    sendRequest(Factory::getAllHorseList());
}

void QNFarmManager::setAttackHorseList(const List<GameHorseProfile>& horses) {
    sendRequest(Factory::setAttackHorseList(horses));
}

}  // namespace tovin
