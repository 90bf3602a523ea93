// The requests of the lucky spin.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class LuckySpinMessageFactory {
public:
    static MessagePtr getLuckySpinMessage(int spinId);
    static MessagePtr useLuckySpinMessage(int spinId);
    static MessagePtr addFreeLuckySpinMessage(int spinId, int count);
};

}  // namespace tovin
