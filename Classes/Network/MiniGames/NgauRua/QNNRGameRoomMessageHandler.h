// Handles every reply of the room command while Ngau Rua is the current game.
#pragma once

#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNNRGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
