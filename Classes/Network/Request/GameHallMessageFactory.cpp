/*
 * Packs the lobby's requests into messages of the hall command. Nothing is sent or remembered
 * here, and the arguments go out unchecked in the order that each call lists them. The replies
 * arrive at the hall handler under the same subcommand, where room queries all replace one shared
 * room list.
 */
#include "Network/Request/GameHallMessageFactory.h"

namespace tovin {

MessagePtr GameHallMessageFactory::getChannelList() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::Channels);
}

// The handler counts the replies to this request, but building it does not count it as asked.
MessagePtr GameHallMessageFactory::getAllRoomListMessage(int groupId, int channelId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::AllRooms, groupId, channelId);
}

MessagePtr GameHallMessageFactory::getFriendRoomListMessage(int groupId, int channelId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::FriendRooms, groupId, channelId);
}

MessagePtr GameHallMessageFactory::getRoomByUserName(const std::string& userName) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::RoomByUserName, userName);
}

MessagePtr GameHallMessageFactory::getRoomByUserId(int userId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::RoomByUserId, userId);
}

// A room is named by all three numbers, from the group down to the room.
MessagePtr GameHallMessageFactory::getRoomByRoomId(int groupId, int channelId, int roomId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::RoomByRoomId, groupId, channelId, roomId);
}

MessagePtr GameHallMessageFactory::createNewRoomMessage(int groupId, int channelId, const std::string& name,
                                                        const std::string& password, int maxPlayers, int stake) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::CreateRoom, groupId, channelId, name, password,
                       maxPlayers, stake);
}

MessagePtr GameHallMessageFactory::getTopKenListMessage(int first, int count) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopKen, first, count);
}

// The weekly and monthly rankings take a game id after the range, unlike the ranking by ken.
MessagePtr GameHallMessageFactory::getTopPlayerWeekListMessage(int first, int count, int gameId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopPlayersOfWeek, first, count, gameId);
}

MessagePtr GameHallMessageFactory::getTopPlayerMonthMessage(int first, int count, int gameId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopPlayersOfMonth, first, count, gameId);
}

}  // namespace tovin
