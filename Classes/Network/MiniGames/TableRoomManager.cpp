/*
 * Keeps the player profiles of a table keyed by user id, where storing goes through removal first
 * and removal spares watchers.
 */
#include "Network/MiniGames/TableRoomManager.h"

#include "Engine/Base/Log.h"
#include "Support/QNLog.h"

namespace tovin {

// The "lock" and "unlock" lines only bracket each change in the log: the managers belong to the main thread.

void TableRoomState::setPlayerProfile(const Ref<GamePlayerProfile>& profile) {
    if (!profile) return;
    // A watcher's old entry survives this call and is replaced by the set below, which uses the
    // same key.
    removePlayerProfile(profile->getUserId());
    Log::writeLine("setPlayerProfile lock");
    logAddedPlayer(*profile);
    playerProfiles_.set(profile->getUserId(), profile);
    Log::writeLine("setPlayerProfile unlock");
}

void TableRoomState::removePlayerProfile(int userId) {
    Log::writeLine("removePlayerProfile lock");
    // The local reference keeps the profile alive while its entry is erased.
    if (const auto profile = getPlayerProfile(userId)) {
        QNLog::writeLog("remove player profile\n");
        if (!profile->observer) playerProfiles_.erase(userId);
    }
    Log::writeLine("removePlayerProfile unlock");
}

void TableRoomState::setRoomOwner(int userId) {
    Log::writeLine("setRoomOwner lock");
    RoomState::setRoomOwner(userId);
    Log::writeLine("setRoomOwner unlock");
}

// TableRoomManager overrides this to drop its board as well and calls this one first.
void TableRoomState::resetRoom() {
    playerProfiles_.clear();
    chatMessages_.clear();
    setObserverGame(false);
    setGameBoardSynced(false);
}

}  // namespace tovin
