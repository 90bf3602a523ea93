// Handles logins, logouts, server errors and the resuming of a game.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNSystemMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
