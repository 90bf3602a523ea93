// Handles an administrator's notices.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNAdminMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
