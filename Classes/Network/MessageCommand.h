// The first field of every message, and the games that share the room command.
#pragma once

namespace tovin {

enum class MessageCommand {
    GameRoom = 10001,
    System = 10011,
    Auction = 10071,
    GameHall = 10099,
    Friend = 10501,
    Profile = 13001,
    Event = 18888,
    Admin = 19999,
    LuckySpin = 22222,
    LuckyBall = 33333,
    AndroidIAB = 88888,
    IOSIAP = 88889,
    Appota = 88899,
    BaoKim = 88999,
    MW = 89999,
    Chat = 99999,
};

// Plain numbers, since the server may name a game that this client does not know.
struct GameId {
    static constexpr int ClassicRace = 2;
    static constexpr int MiniGameRoom = 3;
    static constexpr int NgauRua = 4;
    static constexpr int NgauCai = 5;
    static constexpr int CrazyRace = 6;
    static constexpr int VipRace = 7;
    static constexpr int TienLen = 8;
    static constexpr int MauBinh = 9;
    static constexpr int Loto = 10;
    static constexpr int TienLenCounting = 11;

    static constexpr bool isRace(int id) { return id == ClassicRace || id == CrazyRace || id == VipRace; }
};

}  // namespace tovin
