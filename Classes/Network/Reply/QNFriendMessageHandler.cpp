/*
 * Feeds friend replies into the friend manager and then posts a scene event. Whole lists are
 * synced without a model, so scenes take them from the manager; suggestions and notices about one
 * player also travel with the event. The manager is updated before the post, so a scene that
 * reacts finds the new state there.
 */
#include "Network/Reply/QNFriendMessageHandler.h"

#include "Network/Manager/QNFriendManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

Ref<QNBaseModel> processSuggestions(Message& message) {
    const auto players = readList(message, QNNewFriend::parseNewFriend);
    // The same players go to the manager and, boxed in a ResultList, to the scene.
    QNFriendManager::getInstance()->syncSuggestList(players);
    return makeRef<ResultList>(players);
}

Ref<QNBaseModel> processNotification(Message& message) {
    const auto player = readOptional(message, QNFriend::parseFriend);
    // The subcommand goes along because eight kinds of notice share this path and differ in
    // nothing else.
    QNFriendManager::getInstance()->onFriendNotifiction(message.getSubcommand(), player);
    return player;
}

Ref<QNBaseModel> process(Message& message) {
    auto* friends = QNFriendManager::getInstance();
    using enum FriendSubcommand;
    switch (static_cast<FriendSubcommand>(message.getSubcommand())) {
        case InviteList: friends->syncInviteList(readList(message, QNFriendRequest::parseFriendRequest)); break;
        case RequestList: friends->syncRequestList(readList(message, QNFriendRequest::parseFriendRequest)); break;
        case FriendList: friends->syncFriendList(readList(message, QNFriend::parseFriend)); break;
        case Suggestions: return processSuggestions(message);
        case OnlineStatus: friends->syncFriendOnlineStatus(message); break;
        // Both searches fill the one search list, so the later reply decides its content.
        case Find:
        case FindNotInRoom: friends->syncSearchList(readList(message, QNNewFriend::parseNewFriend)); break;
        case InviteByName:
        case InviteById:
        case DeleteRequest:
        case Accept:
        case Deny:
        case Delete:
        case AddByName:
        case AddById: return processNotification(message);
        default: break;
    }
    return nullptr;
}

}  // namespace

void QNFriendMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Friend, message.getSubcommand(), process(message));
}

}  // namespace tovin
