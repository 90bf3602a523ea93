/*
 * Pays out a race through the bank, counting what was really paid rather than what was due.
 */
#include "LocalServer/Race/RacePurse.h"

#include <span>
#include <utility>

namespace tovin::server {

Ken RacePurse::awardForfeits(int winnerId) {
    // Emptied as it is paid, so a second call awards nothing.
    return bank_.transferUpTo(kHouse, winnerId, std::exchange(forfeits_, 0), "race won");
}

std::map<int, Ken> RacePurse::settle(const std::vector<int>& ranking) {
    const int winnerId = ranking.front();
    std::map<int, Ken> gains{{winnerId, awardForfeits(winnerId)}};
    for (const int loserId : std::span(ranking).subspan(1)) {
        // A loser with 60 KEN who owes 100 pays 60.
        const Ken paid = bank_.transferUpTo(loserId, winnerId, matchMoney_, "race won");
        gains[loserId] = -paid;
        gains[winnerId] += paid;
    }
    return gains;
}

}  // namespace tovin::server
