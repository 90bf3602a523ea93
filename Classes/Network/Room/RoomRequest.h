// The shape of every in-game request: the ids of the current room, then the game's own fields.
#pragma once

#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/RoomRoster.h"

namespace tovin {

// Null when no room has been joined.
template <class... Fields>
MessagePtr makeRoomRequest(const RoomRoster& roster, Code subcommand, const Fields&... fields) {
    auto message = GameRoomMessageFactory::getRoomMessage(roster.getGameRoom(), subcommand);
    if (message) message->write(fields...);
    return message;
}

// Appends a count, then each element through `writeOne(message, element)`.
template <class Element, class WriteOne>
MessagePtr withList(MessagePtr message, const std::vector<Element>& elements, WriteOne writeOne) {
    if (!message) return nullptr;
    message->writeInt(static_cast<int>(elements.size()));
    for (const auto& element : elements) writeOne(*message, element);
    return message;
}

}  // namespace tovin
