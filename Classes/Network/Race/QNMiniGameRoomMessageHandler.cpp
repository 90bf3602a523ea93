/*
 * Decodes the room command's replies in the dice side-game room and posts one scene event for
 * each. A subcommand is first matched against the side game's own codes; what is left over goes to
 * the room replies about joining, leaving, readiness and players. Joins and player changes are
 * written to the QNGameRoomManager singleton, so they outlast the message. A null result means
 * that the event has only its command and subcommand to tell the scene something.
 */
#include "Network/Race/QNMiniGameRoomMessageHandler.h"

#include "Network/QNSceneCallback.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Room/RoomReplies.h"
#include "Network/RoomSubcommand.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// A refused join gives false and a cut-off one gives null, and neither touches the room. The room
// and the own seat follow the flag only when it is true.
Ref<QNBaseModel> processJoin(Message& message, QNGameRoomManager& room) {
    const bool joined = message.readBool();
    const auto gameRoom = joined ? GameRoom::parseRoomOld(message) : nullptr;
    const OwnSeat own = joined ? readOwnSeat(message) : OwnSeat{};
    // The reads come before this check and the writes after it, so a reply that ends early cannot
    // leave a half-entered room.
    if (message.isCutOff()) return nullptr;
    if (joined) {
        room.setGameRoom(gameRoom);
        room.setPlayerProfile(takeOwnSeat(own));
    }
    return makeRef<QNBool>(joined);
}

Ref<QNBaseModel> processLeave(Message& message) {
    QNLog::writeLog("leave room \n");
    return makeRef<QNBool>(message.readBool());
}

// The values are only logged: no profile changes, and the event goes out without a result.
Ref<QNBaseModel> processPlayerReady(Message& message) {
    const bool ready = message.readBool();
    const int userId = message.readInt();
    QNLog::writeLog("player %d set ready to %d\n", userId, ready);
    return nullptr;
}

Ref<QNBaseModel> processRoomReady(Message& message) {
    const bool ready = message.readBool();
    QNLog::writeLog("room status set ready to %d\n", ready);
    return makeRef<QNBool>(ready);
}

Ref<QNBaseModel> processAddPlayers(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("add player in room\n");
    // The list is read to its end before the first player is applied.
    const auto players =
        readList(message, [](Message& from) { return readPlayerRecord(from, PlayerRecord::SideGame); });
    for (const auto& player : players) room.applyPlayerRecord(player, PlayerRecord::SideGame);
    return makeRef<ResultList>(players);
}

Ref<QNBaseModel> processUpdatePlayer(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("update player in room\n");
    const auto record = readPlayerRecord(message, PlayerRecord::SideGameUpdate);
    if (message.isCutOff()) return nullptr;
    room.applyPlayerRecord(record, PlayerRecord::SideGameUpdate);
    // Unlike the record, the stored profile knows the player's seat and KEN.
    return room.getCopyPlayerProfile(record->getUserId());
}

Ref<QNBaseModel> processDeletePlayer(Message& message, QNGameRoomManager& room) {
    const int userId = message.readInt();
    room.removePlayerProfile(userId);
    return makeRef<QNInteger>(userId);
}

// Players and observers share their handlers; the scene can still tell them apart by the
// subcommand in the event.
Ref<QNBaseModel> processRoomReply(Message& message, QNGameRoomManager& room) {
    using enum RoomSubcommand;
    switch (static_cast<RoomSubcommand>(message.getSubcommand())) {
        case JOIN_ROOM:
        case JOIN_ROOM_OBSERVER: return processJoin(message, room);
        case LEAVE_ROOM:
        case LEAVE_ROOM_OBSERVER: return processLeave(message);
        case PLAYER_READY: return processPlayerReady(message);
        case ROOM_READY: return processRoomReady(message);
        case ADD_PLAYERS_IN_ROOM:
        case ADD_OBSERVERS_IN_ROOM: return processAddPlayers(message, room);
        case UPDATE_PLAYER_IN_ROOM:
        case UPDATE_OBSERVER_IN_ROOM: return processUpdatePlayer(message, room);
        case DELETE_PLAYER_IN_ROOM:
        case DELETE_OBSERVER_IN_ROOM: return processDeletePlayer(message, room);
        // Kicks, chat lines and leave notices mean nothing in this room.
        default: return nullptr;
    }
}

// The three dice as the digits of one number.
Ref<QNBaseModel> processDiceResult(Message& message) {
    std::int64_t digits = 0;
    // Dice 3, 5 and 2 go 3, 35, 352. The sum is kept in 64 bits because a read can return any int,
    // and three of those weighted 100, 10 and 1 could overflow 32 bits.
    for (int die = 0; die < 3; ++die) digits = digits * 10 + message.readInt();
    return makeRef<QNInteger>(static_cast<int>(digits));
}

Ref<QNBaseModel> processReply(Message& message) {
    using enum SideGameSubcommand;
    switch (static_cast<SideGameSubcommand>(message.getSubcommand())) {
        case SIDE_GAME_NOTICE_A:
        case SIDE_GAME_NOTICE_B:
        case SIDE_GAME_NOTICE_C: return makeRef<QNInteger>(message.readInt());
        case SIDE_GAME_DICE_RESULT: return processDiceResult(message);
        case SIDE_GAME_BET: return processSideBetAnswer(message);
        default: return processRoomReply(message, *QNGameRoomManager::getInstance());
    }
}

}  // namespace

void QNMiniGameRoomMessageHandler::handleMessage(Message& message) {
    // The reply is processed in full, room changes included, before the event is posted.
    postSceneEvent(message.getCommand(), message.getSubcommand(), processReply(message));
}

}  // namespace tovin
