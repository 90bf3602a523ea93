// Handles changes to the own profile.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNProfileMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
