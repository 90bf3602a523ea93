// A tournament, its matches, and the scores that can be bet on. Times are seconds on the device's clock.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One predicted final score: the goals of team A and of team B.
class LBRate : public Model<LBRate> {
public:
    static Ref<LBRate> parseMessage(Message& message);
    // Takes over every field at once, the ids included. Null leaves this rate unchanged.
    void copyData(const Ref<LBRate>& other) {
        if (other) *this = *other;
    }

    // The id by which an LBBet names its rate, and the only link from a bet to its match and
    // tournament.
    int getRateID() const { return rateID_; }
    void setRateID(int value) { rateID_ = value; }
    int getMatchID() const { return matchID_; }
    void setMatchID(int value) { matchID_ = value; }
    int getRateA() const { return rateA_; }
    void setRateA(int value) { rateA_ = value; }
    int getRateB() const { return rateB_; }
    void setRateB(int value) { rateB_ = value; }
    const std::string& getRateStr() const { return rateStr_; }
    // Taken by value and moved in, so a temporary is not copied.
    void setRateStr(std::string text) { rateStr_ = std::move(text); }

private:
    int rateID_ = 0;
    int matchID_ = 0;
    int rateA_ = 0;
    int rateB_ = 0;
    // Arrives as a text of its own: changing rateA_ or rateB_ does not change it.
    std::string rateStr_;
};

// A negative result is none yet. A copy shares the rates.
class LBMatch : public Model<LBMatch> {
public:
    static Ref<LBMatch> parseMessage(Message& message);
    void copyData(const Ref<LBMatch>& /*other*/) {}

    // Gives the match's own list, not a copy, so a change to it shows in later lookups of
    // LuckyBallManager. The reference is good only while the match lives.
    List<LBRate>& getRateList() { return rates_; }
    int getMatchID() const { return matchID_; }
    // Lookups compare the current id, so a new one counts at once, but bets that were already
    // given the old id keep it.
    void setMatchID(int value) { matchID_ = value; }
    int getTourID() const { return tourID_; }
    void setTourID(int value) { tourID_ = value; }
    int getStartTime() const { return startTime_; }
    void setStartTime(int value) { startTime_ = value; }
    int getEndTime() const { return endTime_; }
    void setEndTime(int value) { endTime_ = value; }
    int getResultA() const { return resultA_; }
    void setResultA(int value) { resultA_ = value; }
    int getResultB() const { return resultB_; }
    void setResultB(int value) { resultB_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string text) { name_ = std::move(text); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }
    const std::string& getNameA() const { return nameA_; }
    void setNameA(std::string text) { nameA_ = std::move(text); }
    const std::string& getNameB() const { return nameB_; }
    void setNameB(std::string text) { nameB_ = std::move(text); }
    const std::string& getIconA() const { return iconA_; }
    void setIconA(std::string text) { iconA_ = std::move(text); }
    const std::string& getIconB() const { return iconB_; }
    void setIconB(std::string text) { iconB_ = std::move(text); }

private:
    int matchID_ = 0;
    // LuckyBallManager does not consult this: it goes by the tournament whose list holds the
    // match.
    int tourID_ = 0;
    int startTime_ = 0;
    int endTime_ = 0;
    // Both start at 0, which is a real score, so a match made without parsing needs negative
    // values to count as undecided.
    int resultA_ = 0;
    int resultB_ = 0;
    std::string name_;
    std::string description_;
    std::string nameA_;
    std::string nameB_;
    std::string iconA_;
    std::string iconB_;
    List<LBRate> rates_;
};

// A copy shares the matches.
class LBTournament : public Model<LBTournament> {
public:
    static Ref<LBTournament> parseMessage(Message& message);
    void copyData(const Ref<LBTournament>& /*other*/) {}

    // The tournament's own list. LuckyBallManager hands out its address, so replacing the
    // tournament there can leave such a pointer dangling.
    List<LBMatch>& getMatchList() { return matches_; }
    int getTourID() const { return tourID_; }
    // LuckyBallManager files a tournament under the id it has when added. A later change here does
    // not move it, and it is still found under the old id.
    void setTourID(int value) { tourID_ = value; }
    int getStartTime() const { return startTime_; }
    void setStartTime(int value) { startTime_ = value; }
    int getEndTime() const { return endTime_; }
    void setEndTime(int value) { endTime_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string text) { name_ = std::move(text); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }
    const std::string& getIcon() const { return icon_; }
    void setIcon(std::string text) { icon_ = std::move(text); }

private:
    int tourID_ = 0;
    // Sent with the tournament, not worked out from the times of its matches.
    int startTime_ = 0;
    int endTime_ = 0;
    std::string name_;
    std::string description_;
    std::string icon_;
    List<LBMatch> matches_;
};

}  // namespace tovin
