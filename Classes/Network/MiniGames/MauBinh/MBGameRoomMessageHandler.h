// Handles every reply of the room command while Mau Binh is the current game.
#pragma once

#include "Network/MiniGames/MauBinh/MauBinhSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class MBGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
