/*
 * Caches the tournaments and the player's bets, and answers lookups from them. A lookup goes down
 * the tree from tournament to match to rate, each step using the one above, so a gap at any level
 * ends in null. Bets stand apart in their own list and name only a rate; `addBet` searches the
 * tree to add the tournament and the match.
 */
#include "Network/LuckyBall/LuckyBallManager.h"

#include <algorithm>

namespace tovin {
namespace {

// Compares what the given getter returns, and takes the first hit. A null list counts as empty,
// which lets callers pass on a failed lookup unchecked.
template <class T>
Ref<T> findById(const List<T>* list, int id, int (T::*idOf)() const) {
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, id, idOf);
    return found == list->end() ? nullptr : *found;
}

}  // namespace

void LuckyBallManager::clearAll() {
    tournaments_.clear();
    bets_.clear();
}

void LuckyBallManager::addTournament(const Ref<LBTournament>& tournament) {
    if (!tournament) return;
    // Erased first, so that storing it again puts it at the end and not in its former place.
    tournaments_.erase(tournament->getTourID());
    tournaments_.set(tournament->getTourID(), tournament);
}

List<LBMatch>* LuckyBallManager::getMatchList(int tourID) const {
    const auto tournament = getTournamentInfo(tourID);
    return tournament ? &tournament->getMatchList() : nullptr;
}

Ref<LBMatch> LuckyBallManager::getMatchInfo(int tourID, int matchID) const {
    return findById(getMatchList(tourID), matchID, &LBMatch::getMatchID);
}

Ref<LBMatch> LuckyBallManager::getMatchInfo(int matchID) const {
    // Tournaments are tried in their stored order, and the first one with this match wins.
    for (const int tourID : tournaments_.keys()) {
        if (auto match = getMatchInfo(tourID, matchID)) return match;
    }
    return nullptr;
}

List<LBRate>* LuckyBallManager::getRateList(int tourID, int matchID) const {
    const auto match = getMatchInfo(tourID, matchID);
    return match ? &match->getRateList() : nullptr;
}

Ref<LBRate> LuckyBallManager::getRateInfo(int tourID, int matchID, int rateID) const {
    return findById(getRateList(tourID, matchID), rateID, &LBRate::getRateID);
}

void LuckyBallManager::addBet(const Ref<LBBet>& bet) {
    const auto earlier = std::ranges::find(bets_.rbegin(), bets_.rend(), bet->getBetId(), &LBBet::getBetId);
    // The base of a reverse iterator lies one past its element. With bets A, B, C and a hit on B,
    // earlier.base() is at C, and one step further gives B, the one to erase.
    if (earlier != bets_.rend()) bets_.erase(std::next(earlier).base());
    bets_.push_back(bet);
    // Runs once, here: a bet stored before its tournament stays without the ids until it is
    // prepared again.
    prepareExtraBetData(bet);
}

List<LBBet> LuckyBallManager::getBetList(int rateID) const {
    List<LBBet> bets;
    std::ranges::copy_if(bets_, std::back_inserter(bets),
                         [=](const Ref<LBBet>& bet) { return bet->getRateID() == rateID; });
    return bets;
}

std::vector<int> LuckyBallManager::getBetMatchList(int tourID) const {
    std::vector<int> matchIDs;
    for (auto bet = bets_.rbegin(); bet != bets_.rend(); ++bet) {
        const int matchID = (*bet)->getmatchID();
        // Bets on matches 5, 7 and 5, oldest first, give 5, 7.
        if ((*bet)->getTourID() == tourID && std::ranges::count(matchIDs, matchID) == 0) matchIDs.push_back(matchID);
    }
    return matchIDs;
}

List<LBBet> LuckyBallManager::getBetListWithMatch(int tourID, int matchID) const {
    List<LBBet> bets;
    std::copy_if(bets_.rbegin(), bets_.rend(), std::back_inserter(bets),
                 [=](const Ref<LBBet>& bet) { return bet->getTourID() == tourID && bet->getmatchID() == matchID; });
    return bets;
}

void LuckyBallManager::prepareExtraBetData(const Ref<LBBet>& bet) const {
    if (!bet) return;
    for (const auto& tournament : tournaments_.values()) {
        for (const auto& match : tournament->getMatchList()) {
            if (!findById(&match->getRateList(), bet->getRateID(), &LBRate::getRateID)) continue;
            bet->setTourID(tournament->getTourID());
            bet->setmatchID(match->getMatchID());
            return;
        }
    }
}

}  // namespace tovin
