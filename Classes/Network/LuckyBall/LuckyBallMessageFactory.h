// The requests of the lucky ball.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

// Declares stateless builders that turn plain ids, ranges and flags into a MessagePtr, one for
// each lucky ball request. The list requests take an offset and a limit, so a caller can fetch a
// long list in pages.
class LuckyBallMessageFactory {
public:
    static MessagePtr getTournamentList(int offset, int limit, int from, int to, bool withMatches, bool withRates);
    static MessagePtr getMatchList(int tourID, int offset, int limit, int from, int to, bool withRates);
    static MessagePtr getRateList(int matchID, int offset, int limit);
    static MessagePtr getBetList(int offset, int limit, int from, int to);
    static MessagePtr addBet(int rateID, int ken);
    static MessagePtr getTopListAll(int offset, int limit);
    static MessagePtr getTopListMonth(int offset, int limit);
    static MessagePtr getTopListWeek(int offset, int limit);
};

}  // namespace tovin
