// The replies of the payment channels. None of them credits KEN: that comes as a profile message.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNAndroidIABMessageHandler {
public:
    static void handleMessage(Message& message);
};

class QNIOSIAPMessageHandler {
public:
    static void handleMessage(Message& message);
};

class QNBaoKimMessageHandler {
public:
    static void handleMessage(Message& message);
};

class QNMWMessageHandler {
public:
    static void handleMessage(Message& message);
};

// The dispatcher does not route its command.
class QNAppotaMessageHandler {
public:
    static void handleMessage(Message& message);
};

}  // namespace tovin
