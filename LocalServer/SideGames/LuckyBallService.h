// The lucky ball: betting on the final score of the league's matches, which are played and settled on the server's
// clock. Whenever matches are settled and new ones listed, every player signed in is sent the whole league again.
// While nobody is signed in no timer runs: the matches that ended meanwhile are settled when the next player arrives.
// The matches and bets are stored, so that a restart carries on with them.
#pragma once

#include "LocalServer/Hub.h"
#include "LocalServer/SideGames/League.h"

namespace tovin::server {

class LuckyBallService final : public Service {
public:
    explicit LuckyBallService(Hub& hub);

    league::League& league() { return league_; }
    // Settles what has ended by now; for tests that have rigged a match.
    void settleNow();

private:
    void userArrived(Client& client) override;
    void userLeft(int userId, Departure departure) override;
    // The competitions' names are in the player's language.
    void languageChanged(Client& client) override;

    void sendTournaments(Client& client, int, int, int, int, bool, bool);
    void sendMatches(Client& client, int tourId, int, int, int, int, bool);
    void sendRates(Client& client, int matchId, int, int);
    void sendBets(Client& client, int, int, int, int);
    void placeBet(Client& client, int rateId, int stake);

    void writeTournaments(Message& message, const Client& client) const;
    league::Settlement settleDue();
    void scheduleSettling();

    league::League league_;
    Timer settling_;
};

}  // namespace tovin::server
