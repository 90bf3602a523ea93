// A made-up football league for the lucky ball: two competitions whose matches kick off every few minutes on the
// server's clock, with a rate for each final score, and the settling of the bets on them.
//
// Plain rules over a plain state: times are seconds since 1970 and every call says what time it is.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "LocalServer/Core/Random.h"
#include "LocalServer/Core/Text.h"
#include "LocalServer/Store/Accounts.h"

namespace tovin::server::league {

// Bets close this long before kick-off, as the client also knows.
constexpr std::int64_t kBettingCloses = 600;
constexpr std::int64_t kMatchSeconds = 120;
constexpr std::int64_t kKickOffEvery = 240;
// Matches that are still to be played, per competition.
constexpr int kComing = 5;
// Settled matches that stay listed with their results.
constexpr int kPlayedShown = 2;
constexpr int kMaxGoals = 3;
constexpr int kMaxStake = 50'000;

struct Team {
    Text name;
    std::string_view icon;
    // Goals a match, on average.
    double attack;
};

const std::vector<Team>& teams();

struct Rate {
    int id;
    int goalsA;
    int goalsB;
    // What a winning stake is multiplied by, in tenths.
    int payoutTenths;
};

struct Match {
    bool isSettled() const { return resultA >= 0; }

    int id = 0;
    int tourId = 0;
    std::size_t teamA = 0;
    std::size_t teamB = 0;
    std::int64_t kickOff = 0;
    std::int64_t end = 0;
    int resultA = -1;
    int resultB = -1;
    std::vector<Rate> rates;
};

struct Tournament {
    int id;
    Text name;
    std::string_view icon;
    std::int64_t start;
    std::vector<Match> matches;
};

struct Bet {
    std::int64_t id;
    int userId;
    int rateId;
    int stake;
    std::int64_t lastBetTime;
};

struct Payout {
    int userId;
    Ken amount;
    std::int64_t betId;
};

struct Settlement {
    int matches = 0;
    std::vector<Payout> payouts;
};

enum class BetRefusal { NoSuchRate, TooLate, BadStake };

// "x7.5" for 75 tenths.
std::string payoutText(int tenths);
// A winning stake's pay, rounded down.
Ken payoutOf(int stake, int payoutTenths);

// What a restart takes over: the listed matches, with their results, and every bet.
struct Saved {
    std::vector<Match> matches;
    std::vector<Bet> bets;
};

class League {
public:
    // Carries on with the saved matches and bets, and lists new matches after them.
    League(Random random, std::int64_t now, const Saved& saved = {});

    const std::vector<Tournament>& tournaments() const { return tournaments_; }
    std::vector<Bet> betsOf(int userId) const;
    const std::map<std::int64_t, Bet>& bets() const { return bets_; }
    const Match* matchOfRate(int rateId) const;
    // The end of the match that is to be settled next.
    std::int64_t nextSettling() const;

    // Why the bet cannot be placed; none when it can.
    std::optional<BetRefusal> checkBet(int userId, int rateId, int stake, std::int64_t now) const;
    // Adds to the player's bet on the rate, or opens one. The bet must have passed the check.
    Bet placeBet(int userId, int rateId, int stake, std::int64_t now);
    // Plays every match that has ended, finds its winning bets and lists new matches.
    Settlement settle(std::int64_t now);

    // For tests: the match is to end now with this score.
    void rig(int matchId, int goalsA, int goalsB, std::int64_t now);

private:
    Match makeMatch(int tourId, std::int64_t kickOff);
    static Match buildMatch(int id, int tourId, std::size_t teamA, std::size_t teamB, std::int64_t kickOff);
    void playMatch(Match& match);
    void topUp(Tournament& tournament, std::int64_t now);

    Random random_;
    std::vector<Tournament> tournaments_;
    std::map<std::int64_t, Bet> bets_;
    std::map<int, std::pair<int, int>> rigged_;
    int nextMatchId_ = 1;
    std::int64_t nextBetId_ = 1;
};

}  // namespace tovin::server::league
