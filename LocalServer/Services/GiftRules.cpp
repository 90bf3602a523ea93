/*
 * Decides whether a gift of KEN may go, testing amount, relation and cap in that order and
 * reporting the first rule broken.
 */
#include "LocalServer/Services/GiftRules.h"

#include <algorithm>

namespace tovin::server::gift {

Ken capOf(const Giving& giving) {
    if (!giving.sharedRoomStake) return giving.giversKen;
    // With 120,000 KEN, a stake of 5,000 gives a cap of 70,000 and a stake of 20,000 gives 0.
    return std::max<Ken>(giving.giversKen - kStakesKept * *giving.sharedRoomStake, 0);
}

std::optional<Refusal> check(const Giving& giving) {
    if (giving.amount < kLeast || giving.amount % kStep != 0) return Refusal::BadAmount;
    if (!giving.sharedRoomStake && !giving.friends) return Refusal::NotAFriend;
    if (giving.amount > capOf(giving)) return Refusal::OverCap;
    return std::nullopt;
}

}  // namespace tovin::server::gift
