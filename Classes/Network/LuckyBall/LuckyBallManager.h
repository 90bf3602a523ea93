// The client's copy of the lucky ball: the tournaments, and the player's bets, oldest first.
#pragma once

#include "Network/LuckyBall/LBBet.h"
#include "Network/LuckyBall/LBTournament.h"
#include "Network/Manager/Manager.h"
#include "Network/Model/OrderedMap.h"

namespace tovin {

// A lookup that finds nothing gives null.
class LuckyBallManager : public Manager<LuckyBallManager> {
public:
    void clearAll();

    // One that is stored again moves to the end.
    void addTournament(const Ref<LBTournament>& tournament);
    const OrderedMap<int, LBTournament>& getTournamentList() const { return tournaments_; }
    std::vector<int> getAllKeysTournament() const { return tournaments_.keys(); }
    Ref<LBTournament> getTournamentInfo(int tourID) const { return tournaments_.find(tourID); }
    List<LBMatch>* getMatchList(int tourID) const;
    Ref<LBMatch> getMatchInfo(int tourID, int matchID) const;
    Ref<LBMatch> getMatchInfo(int matchID) const;
    List<LBRate>* getRateList(int tourID, int matchID) const;
    Ref<LBRate> getRateInfo(int tourID, int matchID, int rateID) const;

    // Appends, in place of the bet with the same id.
    void addBet(const Ref<LBBet>& bet);
    List<LBBet>& getBetHistory() { return bets_; }
    List<LBBet> getBetList(int rateID) const;
    // These two run from the newest bet to the oldest; the first names each match once.
    std::vector<int> getBetMatchList(int tourID) const;
    List<LBBet> getBetListWithMatch(int tourID, int matchID) const;
    // Gives the bet the tournament and the match of its rate, if they are known.
    void prepareExtraBetData(const Ref<LBBet>& bet) const;

private:
    OrderedMap<int, LBTournament> tournaments_;
    List<LBBet> bets_;
};

}  // namespace tovin
