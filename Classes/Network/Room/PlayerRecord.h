// A player as the replies of a room list one, in its full form and in the two shorter ones of the side-game room.
#pragma once

#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Network/Wire/Message.h"

namespace tovin {

enum class PlayerRecord {
    // Identity and statistics only.
    SideGameUpdate,
    // With seat and KEN.
    SideGame,
    // With the ready and owner flags too.
    Full,
};

Ref<GamePlayerProfile> readPlayerRecord(Message& message, PlayerRecord form);
// A full record, marked as a watcher's when the message is one of those about watchers.
Ref<GamePlayerProfile> readRoomPlayer(Message& message);
// Copies what a record of that form carries, and leaves the rest of the profile alone.
void copyRecordFields(const GamePlayerProfile& record, PlayerRecord form, GamePlayerProfile& profile);

}  // namespace tovin
