// What the server does for friendship beyond the lists: gifts of KEN, computer players who now and then invite a
// player who is in no room, the team's messages, and the note that a page of invitations went out on the social
// network.
#pragma once

#include "LocalServer/Rooms/RoomService.h"

namespace tovin::server {

class SocialService final : public Service {
public:
    SocialService(Hub& hub, RoomService& rooms);

private:
    void userArrived(Client& client) override;
    void userLeft(int userId, Departure departure) override;

    void planInvitation(int userId);
    void acknowledgeInvitations(Client& client);
    void sendInbox(Client& client);
    void giveKen(Client& client, int receiverId, int amount);

    RoomService& rooms_;
    Random random_;
    std::map<int, Timer> invitations_;
};

}  // namespace tovin::server
