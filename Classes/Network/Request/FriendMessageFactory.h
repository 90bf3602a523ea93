// Requests about friends.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class FriendMessageFactory {
public:
    static MessagePtr getFriendListMessage(int first, int count);
    static MessagePtr getFriendInviteListMessage(int first, int count);
    static MessagePtr getFriendRequestListMessage(int first, int count);
    static MessagePtr suggestFriendListMessage(int count);
    static MessagePtr findFriendListMessage(const std::string& name);
    static MessagePtr findFriendNotInRoomListMessage(int count, bool online);
    // Null when there are no friends.
    static MessagePtr syncFriendListOnlineStatusMessage();

    static MessagePtr inviteFriendMessage(const std::string& userName);
    static MessagePtr inviteFriendMessage(int userId);
    static MessagePtr inviteFriendDirectMessage(const std::string& userName);
    static MessagePtr inviteFriendDirectMessage(int userId);
    // Null when the list is empty.
    static MessagePtr inviteFriendFBMessage(const std::vector<std::string>& socialIds);

    // These change the local lists at once, without waiting for the server.
    static MessagePtr deleteFriendRequestMessage(int userId);
    static MessagePtr acceptFriendRequestMessage(int userId);
    static MessagePtr denyFriendRequestMessage(int userId);
    static MessagePtr deleteFriendMessage(int userId);
};

}  // namespace tovin
