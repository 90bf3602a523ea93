// Handles every reply of the room command while Tien Len is the current game.
#pragma once

#include "Network/MiniGames/TLMN/TienLenSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class TLMNGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
