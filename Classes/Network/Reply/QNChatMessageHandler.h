// Handles private and global chat lines, and the server's messages to the player.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNChatMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
