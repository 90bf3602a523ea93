// Handles every reply of the room command while a horse race is the current game.
#pragma once

#include "Network/Race/HorseRaceSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
