/*
 * Files the player's horses under the low 32 bits of their id, and the kinds under their full meta
 * id.
 */
#include "Network/Manager/QNHorseManager.h"

#include "Support/QNLog.h"

namespace tovin {

void QNHorseManager::setUserHorse(const Ref<GameHorseProfile>& horse) {
    if (horse) userHorses_.set(keyOf(horse->horseId), horse);
}

void QNHorseManager::setHorseMeta(const Ref<GameHorseMeta>& meta) {
    if (!meta) return;
    QNLog::writeLog("setHorseMeta %d", meta->metaId);
    horseMetas_.set(meta->metaId, meta);
}

}  // namespace tovin
