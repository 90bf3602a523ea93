// The replies of the auction.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNAuctionMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
