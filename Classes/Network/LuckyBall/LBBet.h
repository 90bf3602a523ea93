// The player's stake on one score.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The tournament and the match are not on the wire: they are 0 until found in the cache, and are not copied.
class LBBet : public QNBaseModel {
public:
    static Ref<LBBet> parseMessage(Message& message);
    void copyData(const LBBet* other);
    Ref<QNBaseModel> copyWithZone() const override;
    // Looks the tournament and the match up.
    void prepareExtraData();

    std::int64_t getBetId() const { return betId_; }
    void setBetId(std::int64_t value) { betId_ = value; }
    int getRateID() const { return rateID_; }
    void setRateID(int value) { rateID_ = value; }
    int getBet() const { return bet_; }
    void setBet(int value) { bet_ = value; }
    int getLastBetTime() const { return lastBetTime_; }
    void setLastBetTime(int value) { lastBetTime_ = value; }
    int getTourID() const { return tourID_; }
    void setTourID(int value) { tourID_ = value; }
    int getmatchID() const { return matchID_; }
    void setmatchID(int value) { matchID_ = value; }

private:
    std::int64_t betId_ = 0;
    int rateID_ = 0;
    int bet_ = 0;
    int lastBetTime_ = 0;
    int tourID_ = 0;
    int matchID_ = 0;
};

}  // namespace tovin
