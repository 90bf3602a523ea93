/*
 * Answers questions about farms by combining lookups from the inherited bases with the user id
 * from the player's profile. Nothing is cached here, so each answer follows the state at the time
 * of the call.
 */
#include "Network/Farm/QNFarmManager.h"

#include <cinttypes>

#include "Network/Manager/QNProfileManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr std::size_t kHorsesPerBarn = 4;

}  // namespace

int QNFarmManager::myUserId() {
    return QNProfileManager::getInstance()->getMyProfile()->getUserId();
}

Ref<QNFarmProfile> QNFarmManager::getMyFarmProfile() const {
    return isLoggedIn() ? getFarmProfile(myUserId()) : nullptr;
}

// Takes the first storage in stored order; null when the farm has none.
Ref<QNFarmItemMeta> QNFarmManager::getFarmInvent(int userId) const {
    const auto storages = getFarmItems(userId, FarmMetaType::Storage);
    return storages.empty() ? nullptr : getItemMeta(storages.front()->getMetaId());
}

bool QNFarmManager::isFullInvent() const {
    const auto storage = getFarmInvent(myUserId());
    return storage && getCurrentCapacityInvent(myUserId()) >= storage->getCapacity();
}

// With 2 barns the limit is 8: 7 horses leave room, 8 do not. Without a barn it is false.
bool QNFarmManager::hasCapacityOfBarn() const {
    return getFarmHorses(myUserId()).size() < kHorsesPerBarn * getFarmItems(myUserId(), FarmMetaType::Barn).size();
}

int QNFarmManager::getCountWeaponHouse() const {
    return static_cast<int>(getFarmItems(myUserId(), FarmMetaType::Workshop).size());
}

// At level 60 the second workshop may be built; with 2 standing the answer is 100, the level for
// the third.
int QNFarmManager::isUnlockWWeapon(int metaType, int level) const {
    if (metaType != FarmMetaType::Workshop) return 0;
    const int count = getCountWeaponHouse();
    if (level < 50) return count < 1 ? kMayBuild : 50;
    if (level < 100) return count < 2 ? kMayBuild : 100;
    return count < 3 ? kMayBuild : 200;
}

std::int64_t QNFarmManager::getSeedIllTime(int userId, std::int64_t dirtId) const {
    QNLog::writeLog("get %d %" PRId64 " ill time", userId, dirtId);
    const auto dirt = getFarmDirt(userId, dirtId);
    if (!dirt) return -1;
    const auto seed = getSeedMeta(dirt->getSeedMetaId());
    // Without the seed's kind the delay is unknown, so the time of ripeness itself is the answer.
    if (!seed) return dirt->getSeedFullTime();
    QNLog::writeLog("%d ill time %" PRId64, seed->getMetaId(), seed->getIllTime());
    return saturated<std::int64_t>(WideInt{dirt->getSeedFullTime()} + seed->getIllTime());
}

}  // namespace tovin
