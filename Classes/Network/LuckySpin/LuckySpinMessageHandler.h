// The replies of the lucky spin.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class LuckySpinMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
