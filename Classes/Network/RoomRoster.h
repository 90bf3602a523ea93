// What a screen can ask about the current room without knowing which game is played in it.
#pragma once

#include <vector>

#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Network/Model/GameModel/GameRoom.h"

namespace tovin {

class RoomRoster {
public:
    RoomRoster() = default;
    RoomRoster(const RoomRoster&) = delete;
    RoomRoster& operator=(const RoomRoster&) = delete;
    virtual ~RoomRoster() = default;

    // The room last joined; null before the first.
    virtual Ref<GameRoom> getGameRoom() const = 0;
    // Null when that user is not in the room.
    virtual Ref<GamePlayerProfile> getCopyPlayerProfile(int userId) const = 0;
    // The user ids of everybody in the room, seated or watching.
    virtual std::vector<int> getProfileKeys() const = 0;
};

// The room manager of the horse race or a table game; null for any other game id.
RoomRoster* rosterOfGame(int gameId);

}  // namespace tovin
