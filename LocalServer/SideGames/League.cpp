/*
 * Lists made-up matches, prices each score they can end in, takes bets and settles them, all in
 * memory and with the time passed in by the caller. A match's rates come from the strengths of its
 * two teams and its rate ids from its own id, so a bet finds its match through the rate id alone.
 * A bet must pass checkBet before placeBet records it. settle draws the scores of ended matches,
 * collects the payouts, then calls topUp to drop old matches and list new ones. Moving money and
 * storing the state are left to the caller.
 */
#include "LocalServer/SideGames/League.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovin::server::league {
namespace {

// With kReturn at 0.9 a rate is 9 / chance in tenths. The floor would take over only for a chance
// above 75% (9 / 0.75 = 12), the cap does so for a chance below 1.8% (9 / 0.018 = 500).
constexpr int kMinPayoutTenths = 12;
constexpr int kMaxPayoutTenths = 500;
// Of what is staked, the house gives this share back on average.
constexpr double kReturn = 0.9;
// Spacing of the rate ids between matches. It must be at least the 16 scores of a match, or the
// ids of neighbouring matches would overlap. Saved bets hold these ids, so a changed value would
// point them at other scores.
constexpr int kRatesPerMatch = 100;

// The chance of each number of goals up to the most that is played, for a team that scores `attack` on average.
std::array<double, kMaxGoals + 1> goalChances(double attack) {
    std::array<double, kMaxGoals + 1> chances{};
    // Poisson distribution: e^-attack is the chance of no goal, and each further goal multiplies
    // the term by attack / goals.
    double term = std::exp(-attack);
    double sum = 0;
    for (int goals = 0; goals <= kMaxGoals; ++goals) {
        chances[static_cast<std::size_t>(goals)] = term;
        sum += term;
        term *= attack / (goals + 1);
    }
    // The cut at kMaxGoals leaves the sum below 1, so the rest is spread in proportion. For an
    // attack of 1.0 the chances become 0.375, 0.375, 0.1875 and 0.0625.
    for (double& chance : chances) chance /= sum;
    return chances;
}

int drawGoals(Random& random, double attack) {
    const auto chances = goalChances(attack);
    // The ticket walks down the chances until it falls below zero. With an attack of 1.0, a ticket
    // of 0.8 leaves 0.425, then 0.05, then a negative rest, which gives 2 goals.
    double ticket = random.between(0, 999'999) / 1'000'000.0;
    for (int goals = 0; goals < kMaxGoals; ++goals) {
        ticket -= chances[static_cast<std::size_t>(goals)];
        if (ticket < 0) return goals;
    }
    // What the smaller scores leave over belongs to the highest one, so a rounding error in the
    // chances cannot leave the draw without a result.
    return kMaxGoals;
}

}  // namespace

// English, Vietnamese, Chinese, German. The match list shows twelve bytes of a name, so no name is longer.
const std::vector<Team>& teams() {
    // Matches, saved ones included, name their teams by position in this list. Reordering it gives
    // saved matches other teams, and a changed attack gives them other rates after a restart.
    static const std::vector<Team> all{
        {{"Oakfield", "Rừng Sồi", "橡树原", "Eichfeld"}, "oakfield.png", 1.7},
        {{"Millbrook", "Suối Mát", "磨坊溪", "Mühlbach"}, "millbrook.png", 1.3},
        {{"Clover Hill", "Đồi Cỏ", "苜蓿山", "Kleehügel"}, "cloverhill.png", 1.5},
        {{"Riverside", "Ven Sông", "河畔", "Uferstadt"}, "riverside.png", 1.1},
        {{"Sunny Vale", "Thung Nắng", "阳光谷", "Sonnental"}, "sunnyvale.png", 1.4},
        {{"Thistle Utd", "Gai Xanh", "蓟花联", "SV Distel"}, "thistle.png", 1.2},
        {{"Harvest FC", "Mùa Vàng", "丰收队", "FC Ernte"}, "harvest.png", 1.6},
        {{"Windmill FC", "Cối Xay", "风车队", "Windmühle"}, "windmill.png", 1.0},
    };
    return all;
}

std::string payoutText(int tenths) {
    // Whole multiples drop the decimal: 120 gives "x12", 12 gives "x1.2".
    return tenths % 10 == 0 ? fmt::format("x{}", tenths / 10) : fmt::format("x{}.{}", tenths / 10, tenths % 10);
}

Ken payoutOf(int stake, int payoutTenths) {
    // Multiplies before it divides, so only the last fraction is lost: 7 at 12 tenths is 84 / 10 =
    // 8.
    return static_cast<Ken>(stake) * payoutTenths / 10;
}

League::League(Random random, std::int64_t now, const Saved& saved) : random_(std::move(random)) {
    tournaments_.push_back({1, {"Meadow Cup", "Cúp Xanh", "草原杯", "Wiesencup"}, "meadowcup.png", now, {}});
    tournaments_.push_back({2, {"Valley Cup", "Cúp Vàng", "山谷杯", "Talpokal"}, "valleyleague.png", now, {}});
    for (const Match& match : saved.matches) {
        const auto tournament = std::ranges::find(tournaments_, match.tourId, &Tournament::id);
        if (tournament == tournaments_.end()) continue;
        // Only the pairing and the times are taken from the saved match, the rates are worked out
        // again. The remainder keeps a saved position inside the team list.
        Match restored = buildMatch(match.id, match.tourId, match.teamA % teams().size(), match.teamB % teams().size(),
                                    match.kickOff);
        restored.end = match.end;
        restored.resultA = match.resultA;
        restored.resultB = match.resultB;
        tournament->matches.push_back(std::move(restored));
        // New matches must get ids above the restored ones, since a repeated id would repeat its
        // rate ids too and tie old bets to a new match.
        nextMatchId_ = std::max(nextMatchId_, match.id + 1);
    }
    for (const Bet& bet : saved.bets) {
        bets_.emplace(bet.id, bet);
        nextBetId_ = std::max(nextBetId_, bet.id + 1);
    }
    for (Tournament& tournament : tournaments_) {
        // topUp reads the last element as the latest kick-off, so the order has to be set before
        // it runs.
        std::ranges::sort(tournament.matches, {}, &Match::kickOff);
        topUp(tournament, now);
    }
}

Match League::makeMatch(int tourId, std::int64_t kickOff) {
    const auto teamA = static_cast<std::size_t>(random_.between(0, static_cast<int>(teams().size()) - 1));
    // Stepping on by 1 to size - 1 places never lands on teamA again, and each other team is
    // equally likely. With eight teams, position 6 and a step of 5 give 11 % 8 = 3.
    const auto teamB =
        (teamA + static_cast<std::size_t>(random_.between(1, static_cast<int>(teams().size()) - 1))) % teams().size();
    return buildMatch(nextMatchId_++, tourId, teamA, teamB, kickOff);
}

// The rates follow from the teams and the match's id, so that a saved match needs no more.
Match League::buildMatch(int id, int tourId, std::size_t teamA, std::size_t teamB, std::int64_t kickOff) {
    Match match;
    match.id = id;
    match.tourId = tourId;
    match.teamA = teamA;
    match.teamB = teamB;
    match.kickOff = kickOff;
    match.end = kickOff + kMatchSeconds;

    const auto chancesA = goalChances(teams()[match.teamA].attack);
    const auto chancesB = goalChances(teams()[match.teamB].attack);
    // Ids run through the scores in loop order. Match 7 owns 700 to 715, and its 2-1 is 700 + 2 *
    // 4 + 1 = 709.
    int next = match.id * kRatesPerMatch;
    for (int goalsA = 0; goalsA <= kMaxGoals; ++goalsA) {
        for (int goalsB = 0; goalsB <= kMaxGoals; ++goalsB) {
            const double chance =
                chancesA[static_cast<std::size_t>(goalsA)] * chancesB[static_cast<std::size_t>(goalsB)];
            // For attacks of 1.0 and 1.1, 0-0 has a chance of 0.375 * 0.3417 = 0.128 and pays 70
            // tenths. 3-3 would come to about 1900 and is cut to 500.
            const int tenths = std::clamp(static_cast<int>(kReturn * 10 / chance), kMinPayoutTenths, kMaxPayoutTenths);
            match.rates.push_back({next++, goalsA, goalsB, tenths});
        }
    }
    return match;
}

// Returns null once the match has left the list. The pointer leads into a tournament's vector, so
// it must not be kept across a call of settle.
const Match* League::matchOfRate(int rateId) const {
    for (const Tournament& tournament : tournaments_) {
        for (const Match& match : tournament.matches) {
            if (std::ranges::any_of(match.rates, [&](const Rate& rate) { return rate.id == rateId; })) return &match;
        }
    }
    return nullptr;
}

std::vector<Bet> League::betsOf(int userId) const {
    std::vector<Bet> bets;
    for (const auto& [id, bet] : bets_) {
        if (bet.userId == userId) bets.push_back(bet);
    }
    return bets;
}

// Gives the largest possible time when nothing is left to play. After topUp that does not happen,
// as it keeps kComing unsettled matches in each tournament.
std::int64_t League::nextSettling() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Tournament& tournament : tournaments_) {
        for (const Match& match : tournament.matches) {
            if (!match.isSettled()) next = std::min(next, match.end);
        }
    }
    return next;
}

std::optional<BetRefusal> League::checkBet(int userId, int rateId, int stake, std::int64_t now) const {
    const Match* match = matchOfRate(rateId);
    if (!match) return BetRefusal::NoSuchRate;
    // The limit itself is already too late: for a kick-off at 10,000 a bet passes at 9,399 and is
    // refused at 9,400. This also turns away bets on settled matches that are still listed.
    if (now + kBettingCloses >= match->kickOff) return BetRefusal::TooLate;
    if (stake < 1 || stake > kMaxStake) return BetRefusal::BadStake;
    // The limit is compared by subtraction, which cannot overflow because the stake has passed its
    // range check. With 30,000 on the score already, 20,000 more passes and 20,001 does not.
    const auto same = std::ranges::find_if(
        bets_, [&](const auto& each) { return each.second.userId == userId && each.second.rateId == rateId; });
    // The stake on one score adds up, and has the same limit.
    if (same != bets_.end() && same->second.stake > kMaxStake - stake) return BetRefusal::BadStake;
    return std::nullopt;
}

// A player has at most one bet on a rate. A repeated bet raises the stake and keeps its id, so the
// returned bet carries the total and not just the added part.
Bet League::placeBet(int userId, int rateId, int stake, std::int64_t now) {
    for (auto& [id, bet] : bets_) {
        if (bet.userId != userId || bet.rateId != rateId) continue;
        bet.stake += stake;
        bet.lastBetTime = now;
        return bet;
    }
    const Bet bet{nextBetId_++, userId, rateId, stake, now};
    bets_.emplace(bet.id, bet);
    return bet;
}

void League::playMatch(Match& match) {
    if (const auto rigged = rigged_.find(match.id); rigged != rigged_.end()) {
        // A rigged score is used once and then forgotten, and no random number is drawn for it.
        std::tie(match.resultA, match.resultB) = rigged->second;
        rigged_.erase(rigged);
        return;
    }
    match.resultA = drawGoals(random_, teams()[match.teamA].attack);
    match.resultB = drawGoals(random_, teams()[match.teamB].attack);
}

Settlement League::settle(std::int64_t now) {
    Settlement settlement;
    for (Tournament& tournament : tournaments_) {
        for (Match& match : tournament.matches) {
            // Setting a result is what marks a match as settled, so a second call skips it and
            // pays nobody twice.
            if (match.isSettled() || match.end > now) continue;
            playMatch(match);
            ++settlement.matches;
            // Goes through the bets of all matches. Rate ids belong to one match, so bets on
            // others find no rate here. Settled bets are not removed.
            for (const auto& [id, bet] : bets_) {
                const auto rate = std::ranges::find(match.rates, bet.rateId, &Rate::id);
                if (rate != match.rates.end() && rate->goalsA == match.resultA && rate->goalsB == match.resultB) {
                    settlement.payouts.push_back({bet.userId, payoutOf(bet.stake, rate->payoutTenths), id});
                }
            }
        }
        // Must wait until the loop over the matches is done, since it erases from and appends to
        // the same vector.
        topUp(tournament, now);
    }
    return settlement;
}

// Keeps a few played matches on show, and enough to come. The two competitions take turns, so that a match kicks off
// every half interval; after a long pause the new ones start from now.
void League::topUp(Tournament& tournament, std::int64_t now) {
    auto& matches = tournament.matches;
    const auto played = std::ranges::count_if(matches, &Match::isSettled);
    if (played > kPlayedShown) {
        // The oldest go. Their bets stay in the players' histories, which then list them under no match.
        std::erase_if(matches, [extra = played - kPlayedShown](const Match& match) mutable {
            if (extra == 0 || !match.isSettled()) return false;
            --extra;
            return true;
        });
    }
    while (std::ranges::count_if(matches, [](const Match& match) { return !match.isSettled(); }) < kComing) {
        // From an empty list at time 0, tournament 1 kicks off at 120, 360, 600, 840 and 1080,
        // tournament 2 at 240, 480, 720, 960 and 1200.
        const std::int64_t soonest = now + kKickOffEvery / 2 * tournament.id;
        const std::int64_t next = matches.empty() ? soonest : matches.back().kickOff + kKickOffEvery;
        matches.push_back(makeMatch(tournament.id, std::max(next, soonest)));
    }
}

// Leaves the result unset, because settle skips a match that has one and would pay no bets on it.
// The score waits in rigged_ until playMatch picks it up.
void League::rig(int matchId, int goalsA, int goalsB, std::int64_t now) {
    for (Tournament& tournament : tournaments_) {
        for (Match& match : tournament.matches) {
            if (match.id != matchId) continue;
            match.kickOff = now - kMatchSeconds;
            match.end = now;
            rigged_[matchId] = {goalsA, goalsB};
        }
    }
}

}  // namespace tovin::server::league
