// The requests of a player at a Ngau Rua table. Outside a room each of them is null.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class QNNRGameMessageFactory {
public:
    static MessagePtr openDiceMessage(int userId);
    static MessagePtr updateKenMessage();
};

}  // namespace tovin
