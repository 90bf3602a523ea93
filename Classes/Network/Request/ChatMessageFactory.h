// Requests of the private and the global chat.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class ChatMessageFactory {
public:
    // Also files the line in the conversation at once.
    static MessagePtr sendUserChatMessage(int peerId, const std::string& text);
    // These go to the one global channel, whichever is named.
    static MessagePtr sendGlobalChatMessage(int channel, const std::string& text);
    static MessagePtr getGlobalChatMessageHistory(int channel);
};

}  // namespace tovin
