/*
 * Builds rooms from a message by reading fields in a fixed order. Both full forms go through
 * readRoom, which takes the three ids from parseSimpleRoom and then reads the rest; they differ
 * only in whether the match money follows the password.
 */
#include "Network/Model/GameModel/GameRoom.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

Ref<GameRoom> readRoom(Message& message, bool withMatchMoney) {
    auto room = GameRoom::parseSimpleRoom(message);
    // Neighbouring ints can be swapped without a compile error, which would exchange the capacity
    // and the head count.
    room->maxPlayers = message.readInt();
    room->playerCount = message.readInt();
    room->spareValue1 = message.readInt();
    room->spareValue2 = message.readInt();
    room->betMoney = message.readInt();
    room->playing = message.readBool();
    room->name = message.readStringUTF();
    room->password = message.readStringUTF();
    // Must be skipped for the old record, or the read would run past its end. The match money then
    // stays 0.
    if (withMatchMoney) room->setMatchMoney(message.readInt());
    QNLog::writeLog("b = %d, m = %d\n", room->betMoney, room->getMatchMoney());
    return room;
}

}  // namespace

Ref<GameRoom> GameRoom::parseRoom(Message& message) {
    QNLog::writeLog("parse room new\n");
    return readRoom(message, true);
}

Ref<GameRoom> GameRoom::parseRoomOld(Message& message) {
    QNLog::writeLog("parse room old\n");
    return readRoom(message, false);
}

Ref<GameRoom> GameRoom::parseSimpleRoom(Message& message) {
    auto room = makeRef<GameRoom>();
    room->groupId = message.readInt();
    room->channelId = message.readInt();
    room->roomId = message.readInt();
    return room;
}

}  // namespace tovin
