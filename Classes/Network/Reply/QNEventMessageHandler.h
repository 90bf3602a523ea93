// Handles the event list and gifts for the player.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNEventMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
