/*
 * Builds a tree of models from one message. A tournament reads its own fields and then its
 * matches, and each match reads its own fields and then its rates. The readers share one position
 * in the message, so a field that is skipped or read out of order shifts everything after it.
 */
#include "Network/LuckyBall/LBTournament.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<LBRate> LBRate::parseMessage(Message& message) {
    auto rate = makeRef<LBRate>();
    rate->rateID_ = message.readInt();
    rate->matchID_ = message.readInt();
    rate->rateA_ = message.readInt();
    rate->rateB_ = message.readInt();
    rate->rateStr_ = message.readStringUTF();
    // The widening to long is there for %ld, since a variadic call does not fit an argument to its
    // format.
    QNLog::writeLog("rate %ld %d %d %d %s\n", long{rate->rateID_}, rate->matchID_, rate->rateA_, rate->rateB_,
                    rate->rateStr_.c_str());
    return rate;
}

Ref<LBMatch> LBMatch::parseMessage(Message& message) {
    auto match = makeRef<LBMatch>();
    match->matchID_ = message.readInt();
    match->tourID_ = message.readInt();
    match->startTime_ = message.readInt();
    match->endTime_ = message.readInt();
    match->resultA_ = message.readInt();
    match->resultB_ = message.readInt();
    match->name_ = message.readStringUTF();
    match->description_ = message.readStringUTF();
    match->nameA_ = message.readStringUTF();
    match->nameB_ = message.readStringUTF();
    match->iconA_ = message.readStringUTF();
    match->iconB_ = message.readStringUTF();
    // The rates lie inside the match, so the next match can be read only once this list is
    // through.
    match->rates_ = readList(message, LBRate::parseMessage);
    QNLog::writeLog("match %d %d %d %d %d %d\n", match->matchID_, match->tourID_, match->startTime_, match->endTime_,
                    match->resultA_, match->resultB_);
    return match;
}

Ref<LBTournament> LBTournament::parseMessage(Message& message) {
    auto tour = makeRef<LBTournament>();
    tour->tourID_ = message.readInt();
    tour->startTime_ = message.readInt();
    tour->endTime_ = message.readInt();
    tour->name_ = message.readStringUTF();
    tour->description_ = message.readStringUTF();
    tour->icon_ = message.readStringUTF();
    tour->matches_ = readList(message, LBMatch::parseMessage);
    // Logged after the nested lists, so a tournament's line follows those of its matches, and a
    // match's line those of its rates.
    QNLog::writeLog("tour %d %d %d\n", tour->tourID_, tour->startTime_, tour->endTime_);
    return tour;
}

}  // namespace tovin
