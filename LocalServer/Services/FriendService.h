// Friend lists, finding players, and making and ending friendships.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

// Has no fields of its own: friendships, accounts and clients are reached through the hub.
class FriendService final : public Service {
public:
    explicit FriendService(Hub& hub);

private:
    void sendList(Client& client, int first, int count);
    // Also called by sendList with all the friends, not just the page shown, and by add with a
    // single id.
    void sendOnline(Client& client, const std::vector<int>& userIds);
    void sendInvitable(Client& client, int count);
    void suggest(Client& client, int count);
    void search(Client& client, const std::string& name);
    void add(Client& client, int otherId);
    void remove(Client& client, int otherId);

    void sendPlayers(Client& client, FriendCode code, std::span<const int> userIds, int count);
    void notify(int userId, FriendCode code, int aboutId);
};

}  // namespace tovin::server
