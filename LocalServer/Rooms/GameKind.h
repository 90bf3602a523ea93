// What the rooms need to know of one game: its seats, its money, the rooms it always lists, and how to open one.
#pragma once

#include <memory>

#include "LocalServer/Hub.h"

namespace tovin::server {

class Room;
struct GameKind;

constexpr int kFewestPlayers = 2;

struct RoomSettings {
    std::string name;
    int seats = 0;
    int stake = 0;
    // Empty for an open room.
    std::string password{};
    // The map to play on; 0 leaves it to the owner's equipment, or else to each client.
    int board = 0;
    // A listed room's name in every language, each reader getting their own; a typed name is the same for all.
    const Text* names = nullptr;
};

// A room of computer players that the list always holds.
struct Listing {
    RoomSettings settings;
    int computers = 1;
    bool running = false;
};

struct RoomSetup {
    Hub& hub;
    const GameKind& kind;
    int id;
    RoomSettings settings;
    Random random;
};

struct GameKind {
    Ken matchMoney(int stake) const { return Ken{stake} * matchStakes; }
    Ken entryKen(int stake) const { return Ken{stake} * entryStakes; }

    int gameId;
    int mostSeats;
    // What a loser pays, and what a player must hold to sit down, counted in stakes.
    int matchStakes;
    int entryStakes;
    // At least one. Their stakes are also those of the rooms that quick join and invitations open.
    std::vector<Listing> listings;
    std::function<std::unique_ptr<Room>(RoomSetup)> open;
};

}  // namespace tovin::server
