// The requests of a player at a Loto table. Outside a room each of them is null.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class BingoGameMessageFactory {
public:
    static MessagePtr addCardMessage();
    static MessagePtr checkNumberMessage(int ticketId, int place);
    // Claims the win.
    static MessagePtr bingoCardMessage(const std::vector<int>& places, const std::vector<int>& numbers);
    static MessagePtr updateKenMessage();
};

}  // namespace tovin
