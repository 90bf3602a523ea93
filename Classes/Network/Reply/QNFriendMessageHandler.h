// Handles the lists of friends and the notices of what other players did.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNFriendMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
