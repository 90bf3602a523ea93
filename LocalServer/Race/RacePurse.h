// The KEN of one race: stakes for kicks, the match money of those who leave, and the settlement.
#pragma once

#include <map>
#include <vector>

#include "LocalServer/Store/Bank.h"

namespace tovin::server {

// Nobody ever pays more than they have.
class RacePurse {
public:
    RacePurse(Bank& bank, Ken stake, Ken matchMoney) : bank_(bank), stake_(stake), matchMoney_(matchMoney) {}

    // Returns what was paid.
    Ken payForKick(int victimId, int kickerId) { return bank_.transferUpTo(victimId, kickerId, stake_, "race kick"); }
    // The house holds it until there is a winner.
    void forfeit(int userId) { forfeits_ += bank_.transferUpTo(userId, kHouse, matchMoney_, "race left"); }
    Ken awardForfeits(int winnerId);
    // Takes the players from first to last, and returns what each gained.
    std::map<int, Ken> settle(const std::vector<int>& ranking);

private:
    Bank& bank_;
    Ken stake_;
    Ken matchMoney_;
    Ken forfeits_ = 0;
};

}  // namespace tovin::server
