// What the race's display and dialogs keep asking about the room they are in.
#pragma once

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Request/GameRoomMessageFactory.h"

namespace tovin::current_room {

inline QNGameRoomManager& manager() {
    return *QNGameRoomManager::getInstance();
}

inline Ref<GamePlayerProfile> me() {
    return QNProfileManager::getInstance()->getMyProfile();
}

inline bool isPlaying() {
    return manager().getGameRoom() && manager().getGameRoom()->playing;
}

inline int stake() {
    return manager().getGameRoom() ? manager().getGameRoom()->betMoney : 0;
}

// Sends a request that starts with the room's three ids; nothing while there is no room.
template <class Builder, class... Fields>
void send(Builder build, const Fields&... fields) {
    if (const auto room = manager().getGameRoom())
        sendRequest(build(room->groupId, room->channelId, room->roomId, fields...));
}

inline void say(const std::string& text) {
    send(GameRoomMessageFactory::sendChatMessage, text);
}

}  // namespace tovin::current_room
