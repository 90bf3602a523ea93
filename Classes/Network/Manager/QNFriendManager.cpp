/*
 * Keeps the friend, request and invitation lists in step with server replies, notices about other
 * players and the player's own answers. Lookups go through small predicates that match an id, and
 * additions through prepend, which prevents double entries. Online states are merged into the
 * friends already held.
 */
#include "Network/Manager/QNFriendManager.h"

#include <algorithm>
#include <iterator>

#include "Network/Manager/QNProfileManager.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

auto friendWithId(int id) {
    return [id](const Ref<QNFriend>& player) { return id > 0 && player->getFriendID() == id; };
}

auto requestWithId(int id) {
    return [id](const Ref<QNFriendRequest>& request) { return id > 0 && request->getRequestID() == id; };
}

// Gives the last match in list order, or null. The direction matters for requests: they are told
// apart by a pair of ids, so several may share one request id.
template <class T, class Matches>
Ref<T> findLast(const List<T>& list, Matches matches) {
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    return found == list.rend() ? nullptr : *found;
}

// Puts the sender in the user id and the own player in the request id, the pair that tells
// requests apart. If 9 asks player 7 twice, both give {9, 7}, and the second only refreshes the
// name and avatar.
Ref<QNFriendRequest> requestFrom(const QNFriend& player) {
    auto request = makeRef<QNFriendRequest>();
    request->setUserID(player.getFriendID());
    request->setRequestID(QNProfileManager::getInstance()->getMyProfile()->getUserId());
    request->setUserName(player.getUserName());
    request->setAvatar(player.getAvatar());
    return request;
}

}  // namespace

void QNFriendManager::syncSuggestList(List<QNNewFriend> list) {
    // Compares with the friends held at this moment, so sync those first. A player who becomes a
    // friend later is not taken out of the suggestions.
    std::erase_if(list, [this](const auto& player) { return isExistFriend(player->getFriendID()); });
    suggestList_ = withoutDoubles(list);
}

void QNFriendManager::removeFriendList(int id) {
    std::erase_if(friendList_, friendWithId(id));
}

void QNFriendManager::removeRequestList(int id) {
    std::erase_if(requestList_, requestWithId(id));
}

void QNFriendManager::removeInviteList(int id) {
    std::erase_if(inviteList_, requestWithId(id));
}

Ref<QNFriend> QNFriendManager::getFriend(int id) const {
    return findLast(friendList_, friendWithId(id));
}

Ref<QNFriendRequest> QNFriendManager::getRequest(int id) const {
    return findLast(requestList_, requestWithId(id));
}

std::vector<int> QNFriendManager::getFriendIdList() const {
    std::vector<int> ids;
    // Friends are added at the front, so 8, 5, 3 with 8 added last comes out as 3, 5, 8.
    std::transform(friendList_.rbegin(), friendList_.rend(), std::back_inserter(ids),
                   [](const auto& player) { return player->getFriendID(); });
    return ids;
}

List<QNFriend> QNFriendManager::getFriendOnlineList() const {
    List<QNFriend> online;
    // Copies the references and not the players: a friend who goes offline later stays in the
    // returned list, but shows the new state.
    std::copy_if(friendList_.rbegin(), friendList_.rend(), std::back_inserter(online),
                 [](const auto& player) { return player->getOnline(); });
    return online;
}

void QNFriendManager::syncFriendOnlineStatus(Message& message) {
    const auto readStatus = [](Message& from) {
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated; within one call the flag could be read before the id.
        const int id = from.readInt();
        return std::pair(id, from.readBool());
    };
    std::map<int, bool> onlineById;
    // The last state wins when an id comes twice: 5 online, then 5 offline, leaves 5 offline.
    readEach(message, readStatus, [&](std::pair<int, bool> status) { onlineById[status.first] = status.second; });
    syncFriendOnlineStatus(onlineById);
}

void QNFriendManager::syncFriendOnlineStatus(const std::map<int, bool>& onlineById) {
    for (const auto& [id, online] : onlineById) {
        // Ids of strangers are passed over, and friends who are missing from the map keep their
        // state.
        if (const auto player = getFriend(id)) player->setOnline(online);
    }
}

void QNFriendManager::acceptFriendRequest(int id) {
    const auto request = getRequest(id);
    if (!request) return;
    // The local reference keeps the request alive after its removal, so its fields can still be
    // read below.
    removeRequestList(request);

    auto player = makeRef<QNFriend>();
    player->setFriendID(request->getUserID());
    player->setUserName(request->getUserName());
    player->setAvatar(request->getAvatar());
    addFriendList(player);
}

void QNFriendManager::onFriendNotifiction(Code subcommand, const Ref<QNFriend>& player) {
    // Drops notices about the own player, who would otherwise end up in the own lists.
    if (!player || QNProfileManager::getInstance()->isMe(player->getFriendID())) return;
    using enum FriendSubcommand;
    switch (static_cast<FriendSubcommand>(subcommand.value)) {
        case InviteByName:
        case InviteById: addRequestList(requestFrom(*player)); break;
        case Accept:
            addFriendList(player);
            // The invitation is settled now. It is found by the friend's id, since an invitation
            // holds the invited player in its request id.
            removeInviteList(player->getFriendID());
            break;
        case Deny: removeInviteList(player->getFriendID()); break;
        case Delete: removeFriendList(player->getFriendID()); break;
        case AddByName:
        case AddById: addFriendList(player); break;
        default: break;
    }
}

}  // namespace tovin
