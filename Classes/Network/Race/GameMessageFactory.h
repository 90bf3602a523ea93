// The requests of a player in a race room, and in the dice side-game room. Outside a room each of them is null.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

class GameMessageFactory {
public:
    static MessagePtr throwDiceMessage();
    // One of the legal moves on offer.
    static MessagePtr doHorseActionMessage(int horse, int move);
    static MessagePtr sendMiniBet(bool big, int stake);
    static MessagePtr answerNotEnoughKen(bool answer);
    static MessagePtr answerNotEnoughHorse(bool answer);
    // These ask the server to send the own room record, or the own KEN, again.
    static MessagePtr updatePlayer();
    static MessagePtr updateKen();
};

class MiniGameMessageFactory {
public:
    static MessagePtr throwDiceMessage();
    static MessagePtr sendMiniBet(bool big, int stake);
};

}  // namespace tovin
