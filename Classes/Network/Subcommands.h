// The second field of the messages that all features share. A reply bears its request's subcommand.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

enum class SystemSubcommand {
    ClientInfo = 19,
    Login = 29,
    Register = 39,
    Error = 49,
    GameType = 59,
    Logout = 109,
    Ping = 129,
    LoginGuest = 139,
    ForgotPassword = 199,
    LoginFacebook = 200,
    LoginGoogle = 201,
    LoginAppota = 202,
    Language = 333,
    Disconnected = 7777,
    Reconnect = 8888,
    CheckReconnect = 8889,
    NewReconnectKey = 8898,
};

// The market and the farm use the hall command too, with subcommands of their own.
enum class HallSubcommand {
    AllRooms = 10000,
    FriendRooms = 10001,
    CreateRoom = 10002,
    Channels = 10003,
    RoomByUserName = 10004,
    RoomByUserId = 10005,
    RoomByRoomId = 10006,

    TopKen = 10008,
    TopPlayersOfWeek = 10009,
    TopPlayersOfMonth = 10010,
    TopPlayers = 40002,
    TopHorses = 66009,
    TopFamePoints = 400021,

    GameProfile = 40000,
    FacebookInviteBonus = 40003,
    GoogleInviteBonus = 40004,
    FacebookInviteFinal = 40005,
    FamePoint = 400001,

    ShopItems = 36000,
    BuyItem = 36001,
    MyItems = 36002,
    UnequipItem = 36024,
    EquipItem = 36026,
    UseItem = 36040,
    UserEffects = 36066,
    HorseEffects = 36068,

    ShopHorses = 66000,
    BuyHorse = 66001,
    MyHorses = 66002,
    UnequipHorse = 66024,
    ToggleHiddenHorse = 66025,
    EquipHorse = 66026,
    CombineHorse = 66027,
    UpdateHorse = 66066,
};

enum class ProfileSubcommand {
    Profile = 91,
    UpdateProfile = 92,
    ChangePassword = 96,
    UpdateEmail = 98,
    UploadAvatar = 100,
    KenChanged = 911,
    SendKen = 912,
};

enum class ChatSubcommand {
    MessList = 110,
    UserMessage = 113,
    GlobalMessage = 119,
    GlobalHistory = 120,
};

enum class FriendSubcommand {
    InviteByName = 80,
    InviteById = 81,
    DeleteRequest = 82,
    InviteList = 83,
    RequestList = 84,
    Accept = 85,
    Deny = 86,
    Delete = 87,
    FriendList = 88,
    Suggestions = 89,
    OnlineStatus = 90,
    Find = 91,
    AddByName = 92,
    AddById = 93,
    FindNotInRoom = 94,
    InviteFacebook = 95,
};

// The event list is asked for under one subcommand and arrives under another.
enum class EventSubcommand {
    Gift = 2222,
    EventList = 8888,
    GetEventList = 9999,
};

enum class AdminSubcommand {
    Announcement = 8888,
};

}  // namespace tovin
