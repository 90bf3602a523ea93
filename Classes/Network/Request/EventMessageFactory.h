// Requests for the server's events and its messages to the player.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class EventMessageFactory {
public:
    static MessagePtr getEventListMessage(int gameId, int first, int count);
    static MessagePtr getMessListMessage(int first, int count);
};

}  // namespace tovin
