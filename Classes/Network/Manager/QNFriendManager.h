// Holds the friends, the requests to and from the player, and the players found or suggested.
#pragma once

#include <map>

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

    void syncFriendList(List<QNFriend> list) { friendList_ = std::move(list); }
    void syncRequestList(List<QNFriendRequest> list) { requestList_ = std::move(list); }
    void syncInviteList(List<QNFriendRequest> list) { inviteList_ = std::move(list); }
    void syncSearchList(List<QNNewFriend> list) { searchList_ = std::move(list); }
    // Leaves out those who are friends already.
    void syncSuggestList(List<QNNewFriend> list);

    // These insert at the front, and ignore null.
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
    template <class T>
    static void prepend(List<T>& list, const Ref<T>& entry) {
        if (entry) list.insert(list.begin(), entry);
    }

    List<QNFriend> friendList_;
    List<QNFriendRequest> requestList_;
    List<QNFriendRequest> inviteList_;
    List<QNNewFriend> searchList_;
    List<QNNewFriend> suggestList_;
};

}  // namespace tovin
