/*
 * Connects the league to players, bank and database. Client requests are answered from league_,
 * and a bet is recorded while the bank moves its stake to the house. Settling runs in a circle:
 * settleNow calls settleDue, which plays, pays and stores in one transaction, then sends the
 * league to those signed in if a match was settled, and sets the timer for the next match end. The
 * first arrival starts the circle, and the last departure stops it by cancelling the timer.
 */
#include "LocalServer/SideGames/LuckyBallService.h"

#include <fmt/format.h>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace league;

constexpr Text kDescription{"Guess the final score.", "Đoán tỉ số chung cuộc.", "猜最终比分。",
                            "Tippe das Endergebnis."};
constexpr Text kTooLate{"Betting on this match has closed.", "Trận đấu này đã hết giờ đặt cược.",
                        "本场比赛已停止投注。", "Für dieses Spiel sind keine Tipps mehr möglich."};
constexpr Text kBadStake{"A bet is 1 to 50,000 KEN.", "Mức cược từ 1 đến 50.000 KEN.", "投注额为1到50,000 KEN。",
                         "Ein Tipp kostet 1 bis 50.000 KEN."};
// A year in seconds. A tournament's start is the time the league was constructed, so the season
// shown to clients begins anew with each run of the server.
constexpr std::int64_t kSeason = 365LL * 24 * 60 * 60;

// Kick-offs and bet times are stored and compared again after a restart, so they need the wall
// clock and not one that counts from the start of the process.
std::int64_t now() {
    return wallTimeIn<std::chrono::seconds>();
}

// Messages carry times as int, while the league counts them in 64 bits.
int seconds(std::int64_t time) {
    return static_cast<int>(time);
}

// A Rate does not know its match, so the match is passed along for its id.
void writeRate(Message& message, const Match& match, const Rate& rate) {
    message.write(rate.id, match.id, rate.goalsA, rate.goalsB, payoutText(rate.payoutTenths));
}

void writeMatch(Message& message, const Match& match, const Client& client) {
    const Team& a = teams()[match.teamA];
    const Team& b = teams()[match.teamB];
    const std::string_view nameA = client.own(a.name);
    const std::string_view nameB = client.own(b.name);
    // An unplayed match goes out with both results as -1.
    message.write(match.id, match.tourId, seconds(match.kickOff), seconds(match.end), match.resultA, match.resultB);
    message.write(fmt::format("{} - {}", nameA, nameB), /*description*/ "", nameA, nameB, a.icon, b.icon);
    writeList(message, match.rates, [&](Message& out, const Rate& rate) { writeRate(out, match, rate); });
}

void writeBet(Message& message, const Bet& bet) {
    message.write(bet.id, bet.rateId, bet.stake, seconds(bet.lastBetTime));
}

// Columns are read by position, so the order of the next calls must follow the SELECT below them.
// Rates are not stored because League rebuilds them, and the matches need no ORDER BY because
// League sorts them.
Saved loadLeague(Database& database) {
    Saved saved;
    saved.matches = database.all(
        [](Row& row) {
            Match match;
            match.id = row.nextInt();
            match.tourId = row.nextInt();
            match.teamA = static_cast<std::size_t>(row.nextLong());
            match.teamB = static_cast<std::size_t>(row.nextLong());
            match.kickOff = row.nextLong();
            match.end = row.nextLong();
            match.resultA = row.nextInt();
            match.resultB = row.nextInt();
            return match;
        },
        "SELECT id, tour, team_a, team_b, kick_off, end_time, result_a, result_b FROM lucky_ball_matches");
    // Loads the bets of matches long gone as well: they belong to the players' histories, and the
    // next bet id is counted on from the highest one.
    saved.bets = database.all(
        [](Row& row) {
            Bet bet{};
            bet.id = row.nextLong();
            bet.userId = row.nextInt();
            bet.rateId = row.nextInt();
            bet.stake = row.nextInt();
            bet.lastBetTime = row.nextLong();
            return bet;
        },
        "SELECT id, user, rate, stake, time FROM lucky_ball_bets ORDER BY id");
    return saved;
}

}  // namespace

// league_ is loaded before the body runs, so the handlers and settleDue find it complete.
// settleDue is called instead of settleNow, which would also set the timer. That is left to the
// first player who arrives.
LuckyBallService::LuckyBallService(Hub& hub)
    : Service(hub), league_(hub.random.fork(), now(), loadLeague(hub.database)) {
    hub.router.add(Command::LuckyBall, LuckyBallCode::Tournaments, this, &LuckyBallService::sendTournaments);
    hub.router.add(Command::LuckyBall, LuckyBallCode::Matches, this, &LuckyBallService::sendMatches);
    hub.router.add(Command::LuckyBall, LuckyBallCode::Rates, this, &LuckyBallService::sendRates);
    hub.router.add(Command::LuckyBall, LuckyBallCode::Bets, this, &LuckyBallService::sendBets);
    hub.router.add(Command::LuckyBall, LuckyBallCode::Bet, this, &LuckyBallService::placeBet);
    // The bets of the last run stay with their matches; those that ended while the server was down are played now.
    settleDue();
}

void LuckyBallService::userArrived(Client& /*client*/) {
    // A pending timer means the circle is already running. Without one, matches may have ended
    // unnoticed, so they are settled first and the timer is set afterwards.
    if (!settling_.isPending()) settleNow();
}

void LuckyBallService::userLeft(int /*userId*/, Departure /*departure*/) {
    // With the timer cancelled, the next arrival finds none pending and starts the settling again.
    if (hub_.clients.signedIn().empty()) settling_.cancel();
}

void LuckyBallService::languageChanged(Client& client) {
    // The numbers and flags only fill the handler's signature; sendTournaments ignores them.
    if (client.isSignedIn()) sendTournaments(client, 0, 0, 0, 0, true, true);
}

void LuckyBallService::writeTournaments(Message& message, const Client& client) const {
    writeList(message, league_.tournaments(), [&](Message& out, const Tournament& tournament) {
        out.write(tournament.id, seconds(tournament.start), seconds(tournament.start + kSeason));
        out.write(tournament.name.in(client.language), kDescription.in(client.language), tournament.icon);
        writeList(out, tournament.matches, [&](Message& row, const Match& match) { writeMatch(row, match, client); });
    });
}

void LuckyBallService::sendTournaments(Client& client, int, int, int, int, bool, bool) {
    Message reply(Command::LuckyBall, LuckyBallCode::Tournaments);
    writeTournaments(reply, client);
    client.send(reply);
}

// For an unknown tournament the reply holds just the id that was asked for, with no list after it.
void LuckyBallService::sendMatches(Client& client, int tourId, int, int, int, int, bool) {
    Message reply(Command::LuckyBall, LuckyBallCode::Matches);
    reply.write(tourId);
    const auto& all = league_.tournaments();
    if (const auto found = std::ranges::find(all, tourId, &Tournament::id); found != all.end()) {
        writeList(reply, found->matches, [&](Message& row, const Match& match) { writeMatch(row, match, client); });
    }
    client.send(reply);
}

void LuckyBallService::sendRates(Client& client, int matchId, int, int) {
    Message reply(Command::LuckyBall, LuckyBallCode::Rates);
    reply.write(matchId);
    for (const Tournament& tournament : league_.tournaments()) {
        const auto match = std::ranges::find(tournament.matches, matchId, &Match::id);
        if (match == tournament.matches.end()) continue;
        writeList(reply, match->rates, [&](Message& out, const Rate& rate) { writeRate(out, *match, rate); });
        // Match ids are unique across the tournaments, so the first hit is the only one. If there
        // is none, the reply ends after the match id.
        break;
    }
    client.send(reply);
}

void LuckyBallService::sendBets(Client& client, int, int, int, int) {
    Message reply(Command::LuckyBall, LuckyBallCode::Bets);
    writeList(reply, league_.betsOf(client.userId()), writeBet);
    client.send(reply);
}

void LuckyBallService::placeBet(Client& client, int rateId, int stake) {
    const int userId = client.userId();
    const auto refuse = [&](const Text& reason) { client.refuse(reason, Command::LuckyBall, LuckyBallCode::Bet); };
    // Read once, so that the check and the recorded bet go by the same moment.
    const std::int64_t time = now();
    // The check has to come before the transfer: it keeps zero and negative stakes away from the
    // bank, and placeBet itself checks nothing. An unknown rate gets the general refusal.
    if (const auto refusal = league_.checkBet(userId, rateId, stake, time)) {
        return refuse(*refusal == BetRefusal::TooLate    ? kTooLate
                      : *refusal == BetRefusal::BadStake ? kBadStake
                                                         : refusal::kBadRequest);
    }
    std::optional<Bet> bet;
    // Handed to the bank to run as part of the transfer, so that stake and bet go together. A
    // raised bet keeps its id, hence the REPLACE. After 1,000 and then 500 on one score, the
    // second transfer moves 500 while the row says 1,500.
    const auto place = [&] {
        bet = league_.placeBet(userId, rateId, stake, time);
        hub_.database.run("INSERT OR REPLACE INTO lucky_ball_bets (id, user, rate, stake, time) VALUES (?, ?, ?, ?, ?)",
                          bet->id, bet->userId, bet->rateId, bet->stake, bet->lastBetTime);
    };
    // A failed transfer is answered as a lack of KEN. The reply below reads the bet that place has
    // filled in, so it may only be built after success.
    if (!hub_.bank.transfer(userId, kHouse, stake, "lucky ball bet", place)) return refuse(refusal::kNotEnoughKen);
    Message reply(Command::LuckyBall, LuckyBallCode::Bet);
    reply.write(true);
    writeBet(reply, *bet);
    client.send(reply);
}

// The results, the payouts and the matches listed next are stored together.
Settlement LuckyBallService::settleDue() {
    Settlement settlement;
    hub_.database.atomically([&] {
        // Has to come first: the payouts and the match list stored below are its outcome.
        settlement = league_.settle(now());
        for (const Payout& payout : settlement.payouts) {
            hub_.bank.transfer(kHouse, payout.userId, payout.amount, "lucky ball win");
        }
        // Settling sets results, drops old matches and adds new ones, so the short list is written
        // afresh instead of tracking each change. Bets need no update, as their outcome follows
        // from the match's result.
        hub_.database.run("DELETE FROM lucky_ball_matches");
        for (const Tournament& tournament : league_.tournaments()) {
            for (const Match& match : tournament.matches) {
                hub_.database.run(
                    "INSERT INTO lucky_ball_matches (id, tour, team_a, team_b, kick_off, end_time, result_a, result_b)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    match.id, match.tourId, static_cast<std::int64_t>(match.teamA),
                    static_cast<std::int64_t>(match.teamB), match.kickOff, match.end, match.resultA, match.resultB);
            }
        }
    });
    return settlement;
}

void LuckyBallService::settleNow() {
    const Settlement settlement = settleDue();
    // Matches came and went: everybody is sent the league again, so that a screen left open keeps something to bet
    // on and the bettors see their results at once.
    if (settlement.matches > 0) {
        for (const auto& [userId, client] : hub_.clients.signedIn()) sendTournaments(*client, 0, 0, 0, 0, true, true);
    }
    // Comes last, because settling has changed which match ends next. It also runs when nothing
    // was settled, or the circle would stop here.
    scheduleSettling();
}

void LuckyBallService::scheduleSettling() {
    // A match may have ended since the settling, which would make the difference negative, so it
    // is raised to 0 and the match is played at once.
    const auto delay = std::chrono::seconds(std::max<std::int64_t>(league_.nextSettling() - now(), 0));
    // One timer serves both tournaments, as nextSettling looks at all matches. If it fires a
    // moment early, settleNow settles nothing and sets it again.
    settling_ = hub_.timers.after(delay, [this] { settleNow(); });
}

}  // namespace tovin::server
