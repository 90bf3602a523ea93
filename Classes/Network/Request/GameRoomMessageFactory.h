// Requests that every room game shares. Most begin with the three ids of the room.
#pragma once

#include "Network/Model/GameModel/GameRoom.h"
#include "Network/RoomSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Static builders only, with no fields, so no instance is needed. Where a room is named by ids,
// they come in the order groupId, channelId, roomId; all three are ints, so a swapped pair
// compiles unnoticed.
class GameRoomMessageFactory {
public:
    // How every in-game request begins. Null without a room.
    static MessagePtr getRoomMessage(const Ref<GameRoom>& room, Code subcommand);
    // For callers that have the ids but no GameRoom; the overload above ends up here too.
    static MessagePtr getRoomMessage(int groupId, int channelId, int roomId, Code subcommand);

    static MessagePtr quickJoinMessage(int kind);
    // Leaving the password out still gives the message four arguments, the last being the default.
    static MessagePtr joinRoomMessage(int groupId, int channelId, int roomId, const std::string& password = "");
    static MessagePtr joinRoomAsObserverMessage(int groupId, int channelId, int roomId,
                                                const std::string& password = "");
    // Has no password parameter, and takeSeat has no default, so callers must choose it.
    static MessagePtr joinRoomFromObserverMessage(int groupId, int channelId, int roomId, bool takeSeat);
    static MessagePtr readyMessage(int groupId, int channelId, int roomId);
    static MessagePtr startGameRoomMessage(int groupId, int channelId, int roomId);
    static MessagePtr leaveRoomMessage(int groupId, int channelId, int roomId);
    static MessagePtr leaveRoomAsObserverMessage(int groupId, int channelId, int roomId);
    static MessagePtr kickPlayerMessage(int groupId, int channelId, int roomId, int userId);
    static MessagePtr changeSeatNumberMessage(int groupId, int channelId, int roomId, int seat);
    static MessagePtr sendChatMessage(int groupId, int channelId, int roomId, const std::string& text);

    // An invitation by id always goes out with level 0.
    static MessagePtr inviteRoomMessage(int inviteLevel, int userId);
    // Passes inviteLevel on, unlike the overload by id.
    static MessagePtr inviteRoomMessage(int inviteLevel, const std::string& userName);
    static MessagePtr cancelInviteRoomMessage();
    // Takes the inviter's user id, not the ids of a room, and uses the same fixed level as the
    // invitation by id.
    static MessagePtr replyInviteRoomMessage(int inviterId, bool accepted);
    static MessagePtr inviteRoomObserverMessage(int userId);
    static MessagePtr inviteRoomObserverMessage(const std::string& userName);
    static MessagePtr cancelInviteRoomObserverMessage();

    // Only builds the request: the local GameRoom changes when the reply is processed, as it does
    // for the room name and the stake.
    static MessagePtr setPasswordMessage(int groupId, int channelId, int roomId, const std::string& password);
    static MessagePtr setRoomNameMessage(int groupId, int channelId, int roomId, const std::string& name);
    static MessagePtr setBetMoneyMessage(int groupId, int channelId, int roomId, int stake);
    static MessagePtr setOwnerMessage(int groupId, int channelId, int roomId, int userId);
    static MessagePtr replyAskOwnerMessage(int groupId, int channelId, int roomId, bool accepted);
};

}  // namespace tovin
