// Whoever takes a connection's incoming messages. It is called on the main thread, in the order of arrival.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class MessageCallback {
public:
    virtual ~MessageCallback() = default;

    virtual void receive(MessagePtr message) = 0;
};

}  // namespace tovin
