// Handles the hall command: the lobby itself, and the road to rankings, possessions, market and farm.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNGameHallMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
