// Holds the friends, the requests to and from the player, and the players found or suggested.
#pragma once

#include <algorithm>
#include <map>
#include <set>

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Network/Model/GameModel/QNFriendRequest.h"

namespace tovin {

class QNFriendManager : public Manager<QNFriendManager> {
public:
    List<QNFriend>& getFriendList() { return friendList_; }
    List<QNFriendRequest>& getRequestList() { return requestList_; }
    List<QNFriendRequest>& getInviteList() { return inviteList_; }
    List<QNNewFriend>& getSearchList() { return searchList_; }
    List<QNNewFriend> getSuggestList() const { return copyOf(suggestList_); }

    // A player is in each list once: the first of two entries for one player is kept. Requests are told apart by
    // who sent them to whom.
    void syncFriendList(const List<QNFriend>& list) { friendList_ = withoutDoubles(list); }
    void syncRequestList(const List<QNFriendRequest>& list) { requestList_ = withoutDoubles(list); }
    void syncInviteList(const List<QNFriendRequest>& list) { inviteList_ = withoutDoubles(list); }
    void syncSearchList(const List<QNNewFriend>& list) { searchList_ = withoutDoubles(list); }
    // Leaves out those who are friends already.
    void syncSuggestList(List<QNNewFriend> list);

    // These insert at the front, and ignore null. A player who is listed already keeps the place, and takes the new
    // name and avatar.
    void addFriendList(const Ref<QNFriend>& entry) { prepend(friendList_, entry); }
    void addRequestList(const Ref<QNFriendRequest>& entry) { prepend(requestList_, entry); }
    void addInviteList(const Ref<QNFriendRequest>& entry) { prepend(inviteList_, entry); }
    void addSearchList(const Ref<QNNewFriend>& entry) { prepend(searchList_, entry); }
    void addSuggestList(const Ref<QNNewFriend>& entry) { prepend(suggestList_, entry); }

    void removeFriendList(const Ref<QNFriend>& entry) { std::erase(friendList_, Ref(entry)); }
    void removeRequestList(const Ref<QNFriendRequest>& entry) { std::erase(requestList_, Ref(entry)); }
    void removeInviteList(const Ref<QNFriendRequest>& entry) { std::erase(inviteList_, Ref(entry)); }
    void removeSearchList(const Ref<QNNewFriend>& entry) { std::erase(searchList_, Ref(entry)); }
    void removeSuggestList(const Ref<QNNewFriend>& entry) { std::erase(suggestList_, Ref(entry)); }

    // Ids of 0 or less match nobody. Requests and invitations go by their request id.
    void removeFriendList(int id);
    void removeRequestList(int id);
    void removeInviteList(int id);
    bool isExistFriend(int id) const { return getFriend(id) != nullptr; }
    Ref<QNFriend> getFriend(int id) const;
    Ref<QNFriendRequest> getRequest(int id) const;

    // Both in reverse order of the friend list.
    std::vector<int> getFriendIdList() const;
    List<QNFriend> getFriendOnlineList() const;

    void syncFriendOnlineStatus(Message& message);
    void syncFriendOnlineStatus(const std::map<int, bool>& onlineById);

    void acceptFriendRequest(int id);
    void denyFriendRequest(int id) { removeRequestList(id); }
    // Applies what the server says another player did.
    void onFriendNotifiction(Code subcommand, const Ref<QNFriend>& player);

private:
    using Identity = std::pair<int, int>;
    static Identity identityOf(const QNNewFriend& player) { return {player.getFriendID(), 0}; }
    static Identity identityOf(const QNFriendRequest& request) { return {request.getUserID(), request.getRequestID()}; }

    template <class T>
    static void prepend(List<T>& list, const Ref<T>& entry) {
        if (!entry) return;
        const auto held = std::ranges::find(list, identityOf(*entry), [](const auto& it) { return identityOf(*it); });
        if (held == list.end()) {
            list.insert(list.begin(), entry);
        } else {
            (*held)->setUserName(entry->getUserName());
            (*held)->setAvatar(entry->getAvatar());
        }
    }

    template <class T>
    static List<T> withoutDoubles(const List<T>& list) {
        std::set<Identity> seen;
        List<T> kept;
        for (const auto& entry : list) {
            if (entry && seen.insert(identityOf(*entry)).second) kept.push_back(entry);
        }
        return kept;
    }

    List<QNFriend> friendList_;
    List<QNFriendRequest> requestList_;
    List<QNFriendRequest> inviteList_;
    List<QNNewFriend> searchList_;
    List<QNNewFriend> suggestList_;
};

}  // namespace tovin
