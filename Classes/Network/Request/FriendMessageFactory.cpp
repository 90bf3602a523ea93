/*
 * Builds the requests about friends; sending them is left to the caller. Most methods only pack
 * their arguments, but those that answer, withdraw or delete something also change the friend
 * manager, so they should be called only for a message that will be sent. Replies come back under
 * the same subcommands.
 */
#include "Network/Request/FriendMessageFactory.h"

#include "Network/Manager/QNFriendManager.h"
#include "Network/QNSceneCallback.h"

namespace tovin {
namespace {

// Writes the number of ids and then the ids themselves: 4 and 9 go out as 2, 4, 9. An empty list
// gives null instead of a message with count 0, so callers must check before they send. The type
// of the ids selects the write overload, which lets numbers and strings share this code.
template <class Id>
MessagePtr makeListMessage(FriendSubcommand subcommand, const std::vector<Id>& ids) {
    if (ids.empty()) return nullptr;
    auto message = makeMessage(MessageCommand::Friend, subcommand, static_cast<int>(ids.size()));
    for (const Id& id : ids) message->write(id);
    return message;
}

}  // namespace

MessagePtr FriendMessageFactory::getFriendListMessage(int first, int count) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::FriendList, first, count);
}

MessagePtr FriendMessageFactory::getFriendInviteListMessage(int first, int count) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::InviteList, first, count);
}

MessagePtr FriendMessageFactory::getFriendRequestListMessage(int first, int count) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::RequestList, first, count);
}

MessagePtr FriendMessageFactory::suggestFriendListMessage(int count) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::Suggestions, count);
}

MessagePtr FriendMessageFactory::findFriendListMessage(const std::string& name) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::Find, name);
}

MessagePtr FriendMessageFactory::findFriendNotInRoomListMessage(int count, bool online) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::FindNotInRoom, count, online);
}

MessagePtr FriendMessageFactory::syncFriendListOnlineStatusMessage() {
    // The ids are those in the manager at this moment, so the friend list has to be loaded first.
    return makeListMessage(FriendSubcommand::OnlineStatus, QNFriendManager::getInstance()->getFriendIdList());
}

MessagePtr FriendMessageFactory::inviteFriendMessage(const std::string& userName) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::InviteByName, userName);
}

// The type of the argument picks the subcommand: a number invites by id, a string by name.
MessagePtr FriendMessageFactory::inviteFriendMessage(int userId) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::InviteById, userId);
}

MessagePtr FriendMessageFactory::inviteFriendDirectMessage(const std::string& userName) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::AddByName, userName);
}

MessagePtr FriendMessageFactory::inviteFriendDirectMessage(int userId) {
    return makeMessage(MessageCommand::Friend, FriendSubcommand::AddById, userId);
}

MessagePtr FriendMessageFactory::inviteFriendFBMessage(const std::vector<std::string>& socialIds) {
    return makeListMessage(FriendSubcommand::InviteFacebook, socialIds);
}

MessagePtr FriendMessageFactory::deleteFriendRequestMessage(int userId) {
    // Building the message already removes the entry, and nothing here puts it back.
    QNFriendManager::getInstance()->removeInviteList(userId);
    return makeMessage(MessageCommand::Friend, FriendSubcommand::DeleteRequest, userId);
}

MessagePtr FriendMessageFactory::acceptFriendRequestMessage(int userId) {
    QNFriendManager::getInstance()->acceptFriendRequest(userId);
    return makeMessage(MessageCommand::Friend, FriendSubcommand::Accept, userId);
}

MessagePtr FriendMessageFactory::denyFriendRequestMessage(int userId) {
    QNFriendManager::getInstance()->denyFriendRequest(userId);
    return makeMessage(MessageCommand::Friend, FriendSubcommand::Deny, userId);
}

MessagePtr FriendMessageFactory::deleteFriendMessage(int userId) {
    QNFriendManager::getInstance()->removeFriendList(userId);
    // Posted after the removal, so a scene that redraws finds the friend gone. A Delete reply from
    // the server posts the same event again, this time with the player read from it.
    postSceneEvent(MessageCommand::Friend, FriendSubcommand::Delete);
    return makeMessage(MessageCommand::Friend, FriendSubcommand::Delete, userId);
}

}  // namespace tovin
