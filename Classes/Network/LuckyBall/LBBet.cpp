/*
 * Reads a bet from a message and copies it, both limited to the four fields of the wire; the ids
 * of its tournament and match come afterwards from LuckyBallManager.
 */
#include "Network/LuckyBall/LBBet.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Support/QNLog.h"

namespace tovin {

Ref<LBBet> LBBet::parseMessage(Message& message) {
    auto bet = makeRef<LBBet>();
    // The reads follow the wire: one long, then three ints.
    bet->betId_ = message.readLong();
    bet->rateID_ = message.readInt();
    bet->bet_ = message.readInt();
    bet->lastBetTime_ = message.readInt();
    QNLog::writeLog("bet %lld %d %d %d\n", static_cast<long long>(bet->betId_), bet->rateID_, bet->bet_,
                    bet->lastBetTime_);
    return bet;
}

void LBBet::copyData(const LBBet* other) {
    if (!other) return;
    betId_ = other->betId_;
    rateID_ = other->rateID_;
    bet_ = other->bet_;
    lastBetTime_ = other->lastBetTime_;
}

Ref<QNBaseModel> LBBet::copyWithZone() const {
    const auto copy = makeRef<LBBet>();
    copy->copyData(this);
    return copy;
}

// A rate that no cached tournament has leaves both ids as they were.
void LBBet::prepareExtraData() {
    LuckyBallManager::getInstance()->prepareExtraBetData(this);
}

}  // namespace tovin
