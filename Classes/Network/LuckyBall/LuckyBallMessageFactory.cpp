/*
 * Builds the requests of the lucky ball. Each one holds the shared command, a subcommand and the
 * arguments in the order written here. Nothing is sent or cached: the caller gets the message and
 * has to send it.
 */
#include "Network/LuckyBall/LuckyBallMessageFactory.h"

#include "Network/LuckyBall/LuckyBallSubcommand.h"

namespace tovin {

using enum LuckyBallSubcommand;

// Four ints and two flags stand side by side, so the compiler does not notice a swapped pair.
MessagePtr LuckyBallMessageFactory::getTournamentList(int offset, int limit, int from, int to, bool withMatches,
                                                      bool withRates) {
    return makeMessage(MessageCommand::LuckyBall, Tournaments, offset, limit, from, to, withMatches, withRates);
}

MessagePtr LuckyBallMessageFactory::getMatchList(int tourID, int offset, int limit, int from, int to, bool withRates) {
    return makeMessage(MessageCommand::LuckyBall, Matches, tourID, offset, limit, from, to, withRates);
}

// Names the match alone, without its tournament.
MessagePtr LuckyBallMessageFactory::getRateList(int matchID, int offset, int limit) {
    return makeMessage(MessageCommand::LuckyBall, Rates, matchID, offset, limit);
}

MessagePtr LuckyBallMessageFactory::getBetList(int offset, int limit, int from, int to) {
    return makeMessage(MessageCommand::LuckyBall, Bets, offset, limit, from, to);
}

// The rate id stands for the match and the score, so neither is sent.
MessagePtr LuckyBallMessageFactory::addBet(int rateID, int ken) {
    return makeMessage(MessageCommand::LuckyBall, AddBet, rateID, ken);
}

// The three top lists differ only in their subcommand.
MessagePtr LuckyBallMessageFactory::getTopListAll(int offset, int limit) {
    return makeMessage(MessageCommand::LuckyBall, TopOfAllTime, offset, limit);
}

MessagePtr LuckyBallMessageFactory::getTopListMonth(int offset, int limit) {
    return makeMessage(MessageCommand::LuckyBall, TopOfMonth, offset, limit);
}

MessagePtr LuckyBallMessageFactory::getTopListWeek(int offset, int limit) {
    return makeMessage(MessageCommand::LuckyBall, TopOfWeek, offset, limit);
}

}  // namespace tovin
