// The ways into and out of rooms, for every game: the list, creating, joining, watching, invitations and resuming.
// All other room requests go to the asker's room.
#pragma once

#include <set>

#include "LocalServer/Rooms/RoomDirectory.h"

namespace tovin::server {

class RoomService final : public Service {
public:
    explicit RoomService(Hub& hub);

    RoomDirectory& rooms() { return rooms_; }
    // A computer player who sits in a room of the guest's game, with a seat that the guest can take, invites them.
    // False when there is no such room, or the guest is in one.
    bool inviteByComputer(int guestId);
    static constexpr int kComputerRefusals = 4;
    // One computer player in this many declines an invitation; 0 for none, so that tests need not rely on chance.
    void setComputerRefusals(int oneIn) { computerRefusals_ = oneIn; }

private:
    // Host and guest.
    using Invitation = std::pair<int, int>;

    void userLeft(int userId, Departure departure) override;
    void userReconnected(Client& client, bool resume) override;
    InterruptedGame interruptedGame(int userId) const override;
    bool isBusy(int userId) const override { return rooms_.roomOf(userId) != nullptr; }

    void sendList(Client& client);
    void create(Client& client, int group, int channel, const std::string& name, const std::string& password, int seats,
                int stake);
    void join(Client& client, int group, int channel, int roomId, const std::string& password);
    void quickJoin(Client& client);
    void leave(Client& client);
    void passToRoom(Client& client, Message& request);

    void invite(Client& client, int level, int guestId);
    void answerInvitation(Client& client, int level, int hostId, bool accepted);
    void answerForComputer(int hostId, int guestId);
    void sendInvitation(int hostId, int guestId, const GameKind& kind, int stake);
    // The room that the invitation is for.
    Room* invitedRoom(const Invitation& invitation);
    // The host's room; a person who has none gets one.
    Room* hostRoom(int hostId);

    void enter(Client& client, Room& room);
    void leaveRoom(int userId);

    RoomDirectory rooms_;
    std::set<Invitation> invitations_;
    std::map<Invitation, Timer> computerAnswers_;
    // The rooms of invitations from computer players.
    std::map<Invitation, std::pair<const GameKind*, int>> invitedRooms_;
    Random random_;
    int computerRefusals_ = kComputerRefusals;
};

}  // namespace tovin::server
