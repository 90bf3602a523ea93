// Handles every reply of the room command while Loto is the current game.
#pragma once

#include "Network/MiniGames/Bingo/LotoSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class BingoGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
