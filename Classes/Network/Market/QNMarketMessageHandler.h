// The market's replies, which the hall's handler passes on.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNMarketMessageHandler {
public:
    // Returns the result of the scene event; none, and nothing is read, for a subcommand that is not the market's.
    static Ref<QNBaseModel> handleMessage(Message& message);
    static bool handles(int subcommand) { return subcommand >= 1 && subcommand <= 72; }
};

}  // namespace tovin
