// Handles the room command in the dice side-game room, which keeps its state in the race's room manager.
#pragma once

#include "Network/Race/HorseRaceSubcommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNMiniGameRoomMessageHandler {
public:
    // Posts exactly one scene event, also for a subcommand that it does not know.
    static void handleMessage(Message& message);
};

}  // namespace tovin
