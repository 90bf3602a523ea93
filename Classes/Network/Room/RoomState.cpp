#include "Network/Room/RoomState.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

void RoomState::setRoomOwner(int userId) {
    for (const auto& profile : playerProfiles_.values()) profile->setAuthor(profile->getUserId() == userId);
}

void RoomState::logAddedPlayer(const GamePlayerProfile& profile) {
    QNLog::writeLog("add player uid: %d - avatar: %d - seat number: %d : lvl:%d, win:%" PRId64 ", lose:%" PRId64
                    " ken:%" PRId64 " observer:%d\n",
                    profile.getUserId(), profile.getAvatar(), profile.getSeatNumber(), profile.level, profile.winCount,
                    profile.loseCount, profile.getKen(), profile.observer);
}

}  // namespace tovin
