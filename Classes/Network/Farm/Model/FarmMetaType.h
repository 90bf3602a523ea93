// The kinds of things on a farm, shared by the catalogue, the inventory and the layout.
#pragma once

namespace tovin {

// Plain numbers, since the server may name a kind that this client does not know.
struct FarmMetaType {
    // In a query: every kind.
    static constexpr int Any = 0;
    static constexpr int Horse = 1;
    static constexpr int AnimatedDecoration = 2;
    static constexpr int Barn = 4;
    static constexpr int Plot = 5;
    static constexpr int Seed = 6;
    static constexpr int Crop = 7;
    static constexpr int House = 8;
    static constexpr int StillDecoration = 9;
    static constexpr int Market = 10;
    static constexpr int Storage = 11;
    static constexpr int Tree = 12;
    static constexpr int Stone = 13;
    static constexpr int Water = 14;
    static constexpr int Defender = 31;
    static constexpr int Workshop = 32;
    static constexpr int Bomb = 101;
    static constexpr int Ice = 102;
    static constexpr int Cloud = 103;
    static constexpr int Healing = 104;
    static constexpr int Shield = 105;

    static constexpr bool isDecoration(int type) { return type == AnimatedDecoration || type == StillDecoration; }
    static constexpr bool isNatural(int type) { return type == Tree || type == Stone || type == Water; }
    // A weapon that takes up a cell.
    static constexpr bool isTrap(int type) { return type == Bomb || type == Ice || type == Cloud; }
};

}  // namespace tovin
