// The requests of attack and defence.
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// Appends a list of horses to a message that already holds its leading fields, and returns the
// same message so that calls can be nested. The count goes in before the ids, which lets a reader
// know how many follow: horses 7 and 9 add 2, 7, 9, and an empty list adds just 0. The entries are
// dereferenced, so the list must hold no null.
MessagePtr withHorses(MessagePtr message, const List<GameHorseProfile>& horses) {
    // The cast picks an int for the count, while the ids below are written as longs.
    message->writeInt(static_cast<int>(horses.size()));
    for (const auto& horse : horses) message->writeLong(horse->horseId);
    return message;
}

}  // namespace

// The last battle's id is forgotten; the reply brings the new one.
MessagePtr QNFarmMessageFactory::attack(FarmMessageCode code, const List<GameHorseProfile>& horses, int targetUserId) {
    // This has to come before the message is returned. Once the caller has it, a reply may follow,
    // and clearing the id later could wipe out the new one.
    QNFarmManager::getInstance()->setBattleID(QNFarmManager::kNoBattle);
    // The target is written by request before the horses are added: target 42 with horses 7 and 9
    // gives 42, 2, 7, 9.
    return withHorses(request(code, targetUserId), horses);
}

MessagePtr QNFarmMessageFactory::getFarmBattleTargetList(int totalLevel) {
    QNLog::writeLog("getFarmBattleTargetList %d", totalLevel);
    return request(FarmMessageCode::GET_FARM_BATTLE_TARGET_LIST, totalLevel);
}

// Both ints are passed on unchanged, the target first.
MessagePtr QNFarmMessageFactory::getFarmBattleTarget(int targetUserId, int counter) {
    return request(FarmMessageCode::GET_FARM_BATTLE_TARGET, targetUserId, counter);
}

MessagePtr QNFarmMessageFactory::getFarmBattleRevengeTarget(std::int64_t battleId, int userId) {
    return request(FarmMessageCode::GET_FARM_BATTLE_REVENGE_TARGET, battleId, userId);
}

MessagePtr QNFarmMessageFactory::startFarmBattle(const List<GameHorseProfile>& horses, int targetUserId) {
    return attack(FarmMessageCode::START_FARM_BATTLE, horses, targetUserId);
}

MessagePtr QNFarmMessageFactory::startFarmBattleWithFame(const List<GameHorseProfile>& horses, int targetUserId) {
    return attack(FarmMessageCode::START_FARM_BATTLE_WITH_FAME, horses, targetUserId);
}

// Bypasses attack, so the battle id in QNFarmManager is not cleared. The battle's id takes the
// place of the target in front of the horses: battle 300 with horse 7 gives 300, 1, 7.
MessagePtr QNFarmMessageFactory::startFarmRevengeBattle(const List<GameHorseProfile>& horses, std::int64_t battleId) {
    return withHorses(request(FarmMessageCode::START_FARM_REVENGE_BATTLE, battleId), horses);
}

// Six fields go out in parameter order. battleId and objectId are 64-bit and the three ints
// between them are not, so a changed type alters the message as much as a changed order.
MessagePtr QNFarmMessageFactory::updateFarmBattleMiddleResult(std::int64_t battleId, int targetUserId, int kind,
                                                              int metaId, std::int64_t objectId, bool lost) {
    return request(FarmMessageCode::UPDATE_FARM_BATTLE_MIDDLE_RESULT, battleId, targetUserId, kind, metaId, objectId,
                   lost);
}

MessagePtr QNFarmMessageFactory::updateFarmBattleResult(std::int64_t battleId, int myUserId, int targetUserId,
                                                        const std::string& attackerLost,
                                                        const std::string& defenderLost, const std::string& text,
                                                        const std::string& attackerWeaponLost,
                                                        const std::string& defenderWeaponLost) {
    return request(FarmMessageCode::UPDATE_FARM_BATTLE_RESULT, battleId, myUserId, targetUserId, attackerLost,
                   defenderLost, text, attackerWeaponLost, defenderWeaponLost);
}

// The field order repeats that of updateFarmBattleResult, so a field added to one is not added to
// the other by itself.
MessagePtr QNFarmMessageFactory::updateFarmBattleRevengeResult(std::int64_t battleId, int myUserId, int targetUserId,
                                                               const std::string& attackerLost,
                                                               const std::string& defenderLost, const std::string& text,
                                                               const std::string& attackerWeaponLost,
                                                               const std::string& defenderWeaponLost) {
    return request(FarmMessageCode::UPDATE_FARM_BATTLE_REVENGE_RESULT, battleId, myUserId, targetUserId, attackerLost,
                   defenderLost, text, attackerWeaponLost, defenderWeaponLost);
}

MessagePtr QNFarmMessageFactory::getFarmBattleHistory(int userId) {
    return request(FarmMessageCode::GET_FARM_BATTLE_HISTORY, userId);
}

MessagePtr QNFarmMessageFactory::getFarmBattleHistoryNew(int userId) {
    return request(FarmMessageCode::GET_FARM_BATTLE_HISTORY_NEW, userId);
}

// The horse comes first, then the cell it defends; taking it off again needs the horse's id alone.
MessagePtr QNFarmMessageFactory::setDefendHorse(std::int64_t horseId, int defenderCellId) {
    return request(FarmMessageCode::SET_DEFEND_HORSE, horseId, defenderCellId);
}

MessagePtr QNFarmMessageFactory::unsetDefendHorse(std::int64_t horseId) {
    return request(FarmMessageCode::UNSET_DEFEND_HORSE, horseId);
}

MessagePtr QNFarmMessageFactory::getDefendHorseList() {
    return request(FarmMessageCode::GET_DEFEND_HORSE_LIST);
}

MessagePtr QNFarmMessageFactory::getAttackHorseList() {
    return request(FarmMessageCode::GET_ATTACK_HORSE_LIST);
}

MessagePtr QNFarmMessageFactory::getAllHorseList() {
    return request(FarmMessageCode::GET_ALL_HORSE_LIST);
}

// No field stands before the list, so the count is the first thing after the code. An empty list
// still makes a message, with a count of 0.
MessagePtr QNFarmMessageFactory::setAttackHorseList(const List<GameHorseProfile>& horses) {
    return withHorses(request(FarmMessageCode::SET_ATTACK_HORSE_LIST), horses);
}

}  // namespace tovin
