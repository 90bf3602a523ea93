/*
 * Builds the GameRoom messages for entering, running and leaving a room and for inviting others to
 * it. A subcommand names the request, and the arguments go to makeMessage in a fixed order:
 * requests about a particular room start with groupId, channelId and roomId, while quick join and
 * the invitation requests leave those out. The builders hold no state; apart from the log lines of
 * the joins that name a room, their only result is the message they return.
 */
#include "Network/Request/GameRoomMessageFactory.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

// Shared by the invitation by user id and by replyInviteRoomMessage, so changing it alters both
// messages.
constexpr int kInviteLevel = 0;

}  // namespace

// Unpacks the room's ids and hands them to the overload below, so both forms give the same
// message. A null room yields a null MessagePtr, which callers have to check for before they use
// it.
MessagePtr GameRoomMessageFactory::getRoomMessage(const Ref<GameRoom>& room, Code subcommand) {
    return room ? getRoomMessage(room->groupId, room->channelId, room->roomId, subcommand) : nullptr;
}

// The subcommand is the last parameter but goes ahead of the ids in the message.
MessagePtr GameRoomMessageFactory::getRoomMessage(int groupId, int channelId, int roomId, Code subcommand) {
    return makeMessage(MessageCommand::GameRoom, subcommand, groupId, channelId, roomId);
}

MessagePtr GameRoomMessageFactory::quickJoinMessage(int kind) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::QUICK_JOIN, kind);
}

MessagePtr GameRoomMessageFactory::joinRoomMessage(int groupId, int channelId, int roomId,
                                                   const std::string& password) {
    // Only the ids are logged; the password goes into the message and stays out of the log.
    QNLog::writeLog("join room %d, %d, %d", groupId, channelId, roomId);
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM, groupId, channelId, roomId, password);
}

MessagePtr GameRoomMessageFactory::joinRoomAsObserverMessage(int groupId, int channelId, int roomId,
                                                             const std::string& password) {
    QNLog::writeLog("join room as observer %d, %d, %d", groupId, channelId, roomId);
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM_OBSERVER, groupId, channelId, roomId,
                       password);
}

MessagePtr GameRoomMessageFactory::joinRoomFromObserverMessage(int groupId, int channelId, int roomId, bool takeSeat) {
    // The bool is promoted to int as a variadic argument, so %d prints takeSeat as 0 or 1.
    QNLog::writeLog("join room from observer %d, %d, %d, %d", groupId, channelId, roomId, takeSeat);
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::ALLOW_JOIN_ROOM_FOR_OBSERVER, groupId, channelId,
                       roomId, takeSeat);
}

// Carries no flag for the ready state: the new state comes back in the reply, where
// processPlayerReady reads it.
MessagePtr GameRoomMessageFactory::readyMessage(int groupId, int channelId, int roomId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::PLAYER_READY, groupId, channelId, roomId);
}

MessagePtr GameRoomMessageFactory::startGameRoomMessage(int groupId, int channelId, int roomId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::START_GAME, groupId, channelId, roomId);
}

MessagePtr GameRoomMessageFactory::leaveRoomMessage(int groupId, int channelId, int roomId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::LEAVE_ROOM, groupId, channelId, roomId);
}

MessagePtr GameRoomMessageFactory::leaveRoomAsObserverMessage(int groupId, int channelId, int roomId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::LEAVE_ROOM_OBSERVER, groupId, channelId, roomId);
}

MessagePtr GameRoomMessageFactory::kickPlayerMessage(int groupId, int channelId, int roomId, int userId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::PLAYER_KICK, groupId, channelId, roomId, userId);
}

MessagePtr GameRoomMessageFactory::changeSeatNumberMessage(int groupId, int channelId, int roomId, int seat) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::CHANGE_SEAT_NUMBER, groupId, channelId, roomId, seat);
}

MessagePtr GameRoomMessageFactory::sendChatMessage(int groupId, int channelId, int roomId, const std::string& text) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::CHAT_ROOM, groupId, channelId, roomId, text);
}

// The second argument's type picks the overload: inviteRoomMessage(3, 42) lands here and passes 0
// and 42, dropping the 3.
MessagePtr GameRoomMessageFactory::inviteRoomMessage(int /*inviteLevel*/, int userId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::INVITE, kInviteLevel, userId);
}

// Unlike the overload by id, this one passes the level through, so a level of 3 reaches the
// message as 3.
MessagePtr GameRoomMessageFactory::inviteRoomMessage(int inviteLevel, const std::string& userName) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::INVITE_BY_NAME, inviteLevel, userName);
}

MessagePtr GameRoomMessageFactory::cancelInviteRoomMessage() {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::CANCEL_INVITE);
}

// Answers under INVITED_GAME_WITH_USERNAME, the same subcommand under which processCommonRoomReply
// receives an invitation. Acceptance and refusal differ only in the last argument.
MessagePtr GameRoomMessageFactory::replyInviteRoomMessage(int inviterId, bool accepted) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::INVITED_GAME_WITH_USERNAME, kInviteLevel, inviterId,
                       accepted);
}

// Carries the user id alone, without the level that inviteRoomMessage puts first.
MessagePtr GameRoomMessageFactory::inviteRoomObserverMessage(int userId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::INVITE_OBSERVER, userId);
}

MessagePtr GameRoomMessageFactory::inviteRoomObserverMessage(const std::string& userName) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::INVITE_BY_NAME, userName);
}

// Uses a different subcommand from cancelInviteRoomMessage, so the two are not interchangeable.
MessagePtr GameRoomMessageFactory::cancelInviteRoomObserverMessage() {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::CANCEL_INVITE_OBSERVER);
}

// Leaves the local GameRoom as it is; processTextSetting stores the password when a reply with
// this subcommand reports success.
MessagePtr GameRoomMessageFactory::setPasswordMessage(int groupId, int channelId, int roomId,
                                                      const std::string& password) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_PASSWORD, groupId, channelId, roomId,
                       password);
}

MessagePtr GameRoomMessageFactory::setRoomNameMessage(int groupId, int channelId, int roomId, const std::string& name) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_NAME, groupId, channelId, roomId, name);
}

// The local betMoney is not touched here. processNumberSetting writes it from the number in the
// reply, not from the stake asked for.
MessagePtr GameRoomMessageFactory::setBetMoneyMessage(int groupId, int channelId, int roomId, int stake) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_BET_MONEY, groupId, channelId, roomId, stake);
}

MessagePtr GameRoomMessageFactory::setOwnerMessage(int groupId, int channelId, int roomId, int userId) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::CHANGE_ROOM_OWNER, groupId, channelId, roomId, userId);
}

// Both answers use the same subcommand; accepted, passed last, tells them apart.
MessagePtr GameRoomMessageFactory::replyAskOwnerMessage(int groupId, int channelId, int roomId, bool accepted) {
    return makeMessage(MessageCommand::GameRoom, RoomSubcommand::ASK_CHANGE_ROOM_OWNER, groupId, channelId, roomId,
                       accepted);
}

}  // namespace tovin
