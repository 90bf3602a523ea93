// The replies of the lucky ball. Their events carry no result: the screens read the cache.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class LuckyBallMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
