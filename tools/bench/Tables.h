// The card and dice tables as the benchmarks reach them: a room of four seats, three taken by computer players.
#pragma once

#include "LocalServer/Rooms/Room.h"
#include "tools/player/GameDriver.h"

namespace tovin::bench {

struct Table {
    const char* name;
    // The picker's button.
    const char* key;
    int gameId;
    const char* scene;
    const char* roomList;
};

extern const Table kTables[6];

// From the main menu to the game's room list, by the picker.
void openRoomList(GameDriver& driver, const Table& table);
// A room of four seats, three of them taken by computer players, and the guest in the fourth.
server::Room& sitAtFourSeats(GameDriver& driver, const Table& table);
void getReady(GameDriver& driver, const server::Room& room);
// Back to the main menu, through the room list.
void leaveTable(GameDriver& driver, const Table& table);

}  // namespace tovin::bench
