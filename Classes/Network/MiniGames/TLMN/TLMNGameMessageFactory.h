// The requests of a player at a Tien Len table. Outside a room each of them is null.
#pragma once

#include "Network/MiniGames/TLMN/TLMNGameBoard.h"

namespace tovin {

class TLMNGameMessageFactory {
public:
    static MessagePtr playcardMessage(const List<TLMNCard>& cards);
    static MessagePtr autoPickMessage();
    static MessagePtr endTurnMessage();
    static MessagePtr updateKenMessage();
};

}  // namespace tovin
