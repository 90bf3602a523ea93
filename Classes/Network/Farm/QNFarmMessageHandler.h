// Reads the farm's replies and pushes into the farm manager. The game hall's handler posts what it returns.
#pragma once

#include "Network/Farm/FarmMessageCode.h"
#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNFarmMessageHandler {
public:
    // Whether the game hall hands this subcommand over.
    static bool handles(int subcommand);
    // The result for the scene event; null for some replies, for one that is cut off, and for an unknown one.
    static Ref<QNBaseModel> handleMessage(Message& message);
};

}  // namespace tovin
