// The requests of a player at a Ngau Cai table. Outside a room each of them is null.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNNCGameMessageFactory {
public:
    static MessagePtr setBetMessage(int bet);
    static MessagePtr openDiceMessage(int userId);
    static MessagePtr updateKenMessage();
};

}  // namespace tovin
