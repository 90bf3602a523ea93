/*
 * Reads a lucky ball reply into the LuckyBallManager cache and then posts a scene event that names
 * just the subcommand. The subcommand picks the reader. Matches and rates come after the id of the
 * tournament or match they belong to, and are stored only if that parent is found in the cache.
 */
#include "Network/LuckyBall/LuckyBallMessageHandler.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/LuckyBall/LuckyBallSubcommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/Reply/HallReplies.h"

namespace tovin {
namespace {

LuckyBallManager& cache() {
    return *LuckyBallManager::getInstance();
}

void processBets(Message& message) {
    cache().getBetHistory() = readList(message, LBBet::parseMessage);
    for (const auto& bet : cache().getBetHistory()) bet->prepareExtraData();
}

void processAddedBet(Message& message) {
    if (const auto bet = readOptional(message, LBBet::parseMessage)) cache().addBet(bet);
}

}  // namespace

void LuckyBallMessageHandler::handleMessage(Message& message) {
    using enum LuckyBallSubcommand;
    switch (static_cast<LuckyBallSubcommand>(message.getSubcommand())) {
        case Tournaments:
            for (const auto& tournament : readList(message, LBTournament::parseMessage))
                cache().addTournament(tournament);
            break;
        case Matches:
            // The id must be read before the list, as it stands first in the message. If the cache
            // gives no list for it, the rest stays unread and nothing is stored.
            if (auto* matches = cache().getMatchList(message.readInt()))
                *matches = readList(message, LBMatch::parseMessage);
            break;
        case Rates:
            if (const auto match = cache().getMatchInfo(message.readInt()))
                match->getRateList() = readList(message, LBRate::parseMessage);
            break;
        case Bets: processBets(message); break;
        case AddBet: processAddedBet(message); break;
        case TopOfAllTime:
        case TopOfOtherPeriod:
        case TopOfMonth:
        case TopOfWeek: processGetTopBetListMessage(message); break;
    }
    // Runs after the switch for whatever subcommand came, even if nothing was stored, so the event
    // alone does not prove that there is new data.
    postSceneEvent(MessageCommand::LuckyBall, message.getSubcommand());
}

}  // namespace tovin
