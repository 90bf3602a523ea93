// The room subcommands that every game shares. A request opens with the room's group, channel and id, except for quick
// join and the invitations.
#pragma once

namespace tovin::server {

enum class RoomCode {
    Ken = 21,
    // From the server a notice; from the client whether the player will get more.
    NotEnoughKen = 22,
    RefreshPlayer = 24,

    Join = 10002,
    Leave = 10003,
    Kick = 10004,
    PlayerReady = 10005,
    Password = 10006,
    Start = 10008,
    QuickJoin = 10009,
    Chat = 10025,
    KickIdle = 10042,
    Stop = 10044,
    Stake = 102233,
    Name = 102266,

    PlayersAdded = 11003,
    PlayerUpdated = 11004,
    PlayerRemoved = 11005,
    RoomReady = 11006,
    Owner = 11008,

    Watch = 12002,
    StopWatching = 12003,
    WatchersAdded = 12004,
    WatcherRemoved = 12006,
    // From the server an offer; from the client the answer.
    SeatOffer = 12008,

    Invite = 18080,
    // From the server an invitation; from the client the answer.
    Invitation = 18099,
};

}  // namespace tovin::server
