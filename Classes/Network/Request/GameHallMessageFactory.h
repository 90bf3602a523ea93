// Requests of the lobby: channels, room lists, a new room and some of the rankings.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Offers one static method per lobby request, each returning a message that the caller still has
// to send. No state is kept between calls.
class GameHallMessageFactory {
public:
    static MessagePtr getChannelList();
    static MessagePtr getAllRoomListMessage(int groupId, int channelId);
    static MessagePtr getFriendRoomListMessage(int groupId, int channelId);
    static MessagePtr getRoomByUserName(const std::string& userName);
    static MessagePtr getRoomByUserId(int userId);
    static MessagePtr getRoomByRoomId(int groupId, int channelId, int roomId);
    // The two strings and the two numbers are easy to swap, since the compiler accepts either
    // order.
    static MessagePtr createNewRoomMessage(int groupId, int channelId, const std::string& name,
                                           const std::string& password, int maxPlayers, int stake);

    // The rankings are asked for in parts, by start and length.
    static MessagePtr getTopKenListMessage(int first, int count);
    static MessagePtr getTopPlayerWeekListMessage(int first, int count, int gameId);
    static MessagePtr getTopPlayerMonthMessage(int first, int count, int gameId);
};

}  // namespace tovin
