// The requests of a player at a Mau Binh table. Outside a room each of them is null.
#pragma once

#include "Network/MiniGames/MauBinh/MBGameBoard.h"

namespace tovin {

class MBGameMessageFactory {
public:
    // Saves an arrangement: each card's position is its index in the list.
    static MessagePtr updateCardMessage(const List<MBCard>& cards);
    // The final arrangement: each card goes with the position it holds.
    static MessagePtr confirmCardMessage(const List<MBCard>& cards);
    static MessagePtr autoPickMessage();
    static MessagePtr updateKenMessage();
};

}  // namespace tovin
