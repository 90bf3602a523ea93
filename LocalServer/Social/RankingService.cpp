/*
 * Answers the lobby's and the lucky ball's ranking requests. The constructor ties each subcommand
 * to a handler; a handler fetches a whole ordered list, starts a reply under the same subcommand
 * and passes both to writeRanking, which cuts out the page asked for and appends the asker's rank
 * and row. The class keeps no list between requests. Handlers differ in the row they write, in how
 * they recognise the asker and in whether the client counts rows from 0 or from 1.
 */
#include "LocalServer/Social/RankingService.h"

#include <algorithm>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

enum class RankingCode { TopKen = 10008, Week = 10009, Month = 10010, AllTime = 40002, TopHorses = 66009 };
// Of all time, of another period, of the month and of the week.
constexpr int kLuckyBallRankings[] = {20, 21, 22, 23};
enum class FarmRankingCode { Attack = 400021, Defence = 9000101, Event = 9000102 };

// Bounds the page, not the ranking: a count of 500 yields 50 rows, while the asker's rank is still
// sought in the whole list.
constexpr int kMostRows = 50;
constexpr int kUnranked = -1;

// The rows from `first` on, at most `count` and never more than a frame holds, then the own rank and row.
template <class Entry, class IsMine, class WriteRow>
void writeRanking(Message& message, const std::vector<Entry>& entries, int first, int count, IsMine isMine,
                  WriteRow writeRow, const Entry& mine) {
    // Clamping keeps the subtraction below from wrapping round: a start past the end gives an
    // empty page, a negative one starts at the top. With 30 entries, a first of 25 and a count of
    // 10, from is 25 and rows is 5.
    const auto from = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(entries.size())));
    const auto rows = std::min(entries.size() - from, static_cast<std::size_t>(std::clamp(count, 0, kMostRows)));
    writeList(message, std::span(entries).subspan(from, rows), writeRow);
    // Searches all entries rather than the page, so an asker in place 120 reads 120 while looking
    // at the first ten.
    const auto found = std::ranges::find_if(entries, isMine);
    message.writeInt(found == entries.end() ? kUnranked : static_cast<int>(found - entries.begin()) + 1);
    // A row follows even when the rank is -1, so the reply has the same shape for ranked and
    // unranked askers.
    writeRow(message, found == entries.end() ? mine : *found);
}

// A moving window back from now, not a calendar week or month: 7 days is 604,800 seconds ago. The
// unit matches the ledger's times, which Bank::transfer stores in seconds.
std::int64_t daysAgo(int days) {
    return wallTimeIn<std::chrono::seconds>() - std::chrono::seconds(std::chrono::days(days)).count();
}

// 23 is the week, 22 the month and 20 all time, as the rankings' tabs ask; 21 is the day.
std::int64_t luckyBallSince(int period) {
    switch (period) {
        case 23: return daysAgo(7);
        case 22: return daysAgo(30);
        case 21: return daysAgo(1);
        // A start of 0 lies before every payment the bank has timed, so nothing is cut off.
        default: return 0;
    }
}

}  // namespace

RankingService::RankingService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Hall, RankingCode::TopKen, this, &RankingService::sendTopKen);
    hub.router.add(Command::Hall, RankingCode::TopHorses, this, &RankingService::sendTopHorses);
    hub.router.add(Command::Hall, RankingCode::Week, this, &RankingService::sendWeek);
    hub.router.add(Command::Hall, RankingCode::Month, this, &RankingService::sendMonth);
    hub.router.add(Command::Hall, RankingCode::AllTime, this, &RankingService::sendAllTime);
    hub.router.add(Command::Hall, FarmRankingCode::Attack, this, &RankingService::sendFarmAttackers);
    hub.router.add(Command::Hall, FarmRankingCode::Defence, this, &RankingService::sendFarmDefenders);
    hub.router.add(Command::Hall, FarmRankingCode::Event, this, &RankingService::sendFarmEvent);
    for (const int period : kLuckyBallRankings) {
        // The period is captured by value because the handler runs long after the loop variable is
        // gone.
        hub.router.add(Command::LuckyBall, period, [this, period](Client& client, Message& request) {
            // Read in a statement of its own: C++ does not fix the order in which arguments are
            // evaluated, so two reads inside one call could swap first and count.
            const int first = request.readInt();
            sendLuckyBall(client, period, first, request.readInt());
        });
    }
}

// Nobody has fought on a farm while this server has none: the lists are empty, and the asker is unranked.
void RankingService::sendFarmAttackers(Client& client, int first, int count) {
    Message reply(Command::Hall, FarmRankingCode::Attack);
    // With an empty list this runs once, for the asker's own closing row. The row is that of
    // sendPlayers with one more number at the end.
    const auto writeRow = [&](Message& message, const Standing& standing) {
        const Account account = hub_.accounts.get(standing.userId);
        writeBadge(message, account);
        message.write(kSpareInt, account.level(), standing.wins, standing.losses, /*fame*/ 0);
    };
    writeRanking(
        reply, std::vector<Standing>(), first, count, [](const Standing&) { return false; }, writeRow,
        Standing{client.userId()});
    client.send(reply);
}

void RankingService::sendFarmDefenders(Client& client, int first, int count) {
    Message reply(Command::Hall, FarmRankingCode::Defence);
    writeFarmPoints(reply, client, first, count);
    client.send(reply);
}

// No farm event runs, so it has no name either.
void RankingService::sendFarmEvent(Client& client, int first, int count) {
    Message reply(Command::Hall, FarmRankingCode::Event);
    reply.write("", "");
    writeFarmPoints(reply, client, first, count);
    client.send(reply);
}

// Appends to a reply the caller has begun, so anything that belongs before the list, such as the
// event's two strings, must be written first. The points travel in the standing's wins.
void RankingService::writeFarmPoints(Message& reply, const Client& client, int first, int count) {
    const auto writeRow = [&](Message& message, const Standing& standing) {
        writeBadge(message, hub_.accounts.get(standing.userId));
        message.writeInt(static_cast<int>(standing.wins));
    };
    writeRanking(
        reply, std::vector<Standing>(), first, count, [](const Standing&) { return false; }, writeRow,
        Standing{client.userId()});
}

// The lucky ball's winners over a period, by what its bets paid them. These lists count their rows from 1.
void RankingService::sendLuckyBall(Client& client, int period, int first, int count) {
    // Only payments from the house, payer 0, count as winnings. Ordering by payee after the sum
    // keeps players with equal sums in a fixed order, so pages do not shift between requests.
    const auto winners = hub_.database.all(
        [](Row& row) {
            // Columns are taken in the order of the SELECT, the payee and then the sum, which the
            // row writer below sends as wins.
            const int userId = row.nextInt();
            return Standing{userId, row.nextLong()};
        },
        "SELECT payee, sum(amount) FROM ledger WHERE reason = 'lucky ball win' AND payer = 0 AND time >= ? "
        "GROUP BY payee ORDER BY sum(amount) DESC, payee",
        luckyBallSince(period));
    Message reply(Command::LuckyBall, period);
    // Turns the client's row number into an offset: a first of 11 with a count of 10 gives offsets
    // 10 to 19. A first of 0 becomes -1, which writeRanking raises to 0.
    writeRanking(
        reply, winners, first - 1, count, [&](const Standing& each) { return each.userId == client.userId(); },
        [&](Message& message, const Standing& standing) {
            writeBadge(message, hub_.accounts.get(standing.userId));
            message.writeLong(standing.wins);
        },
        Standing{client.userId()});
    client.send(reply);
}

// This list counts its rows from 1.
void RankingService::sendTopKen(Client& client, int first, int count) {
    // Holds every account, computer players included, so the asker is found in it too. The entries
    // are full accounts, and the row writer needs no further lookup.
    const auto accounts = hub_.accounts.richest();
    Message reply(Command::Hall, RankingCode::TopKen);
    writeRanking(
        reply, accounts, first - 1, count, [&](const Account& each) { return each.id == client.userId(); },
        [](Message& message, const Account& account) {
            writeBadge(message, account);
            message.writeLong(account.ken);
        },
        hub_.accounts.get(client.userId()));
    client.send(reply);
}

// A horse is ranked by its kicks; a player who has no horse is unranked.
void RankingService::sendTopHorses(Client& client, int first, int count) {
    const auto horses = hub_.horses.mostKicks();
    Message reply(Command::Hall, RankingCode::TopHorses);
    // A player may own several horses, and the one with the most kicks stands for them. The list
    // needs a name of its own because best points into it.
    const auto own = hub_.horses.ownedBy(client.userId());
    const auto best = std::ranges::max_element(own, {}, &Horse::kicks);
    // Without a horse, a blank one that carries only the owner still lets the closing row show the
    // asker's badge.
    const Horse mine = best == own.end() ? Horse{.owner = client.userId()} : *best;
    // Compares horse ids, not owners, so the rank belongs to the same horse as best. The end test
    // must come first, since best cannot be dereferenced when the player has no horse.
    writeRanking(
        reply, horses, first, count, [&](const Horse& each) { return best != own.end() && each.id == best->id; },
        [&](Message& message, const Horse& horse) {
            writeBadge(message, hub_.accounts.get(horse.owner));
            writeHorse(message, horse);
            message.write(horse.kicks, horse.kicked);
        },
        mine);
    client.send(reply);
}

// The game comes last here and in sendMonth but first in sendAllTime. All are plain ints, so the
// compiler would not notice a mix-up when passing them on to sendPlayers.
void RankingService::sendWeek(Client& client, int first, int count, int gameId) {
    sendPlayers(client, RankingCode::Week, gameId, daysAgo(7), first, count);
}

void RankingService::sendMonth(Client& client, int first, int count, int gameId) {
    sendPlayers(client, RankingCode::Month, gameId, daysAgo(30), first, count);
}

void RankingService::sendAllTime(Client& client, int gameId, int first, int count) {
    sendPlayers(client, RankingCode::AllTime, gameId, 0, first, count);
}

// Accounts are looked up only for rows that are written, at most 50 and the asker's own, however
// long the standings are.
void RankingService::sendPlayers(Client& client, Code subcommand, int gameId, std::int64_t since, int first,
                                 int count) {
    const auto standings = hub_.results.standings(gameId, since);
    Message reply(Command::Hall, subcommand);
    writeRanking(
        reply, standings, first, count, [&](const Standing& each) { return each.userId == client.userId(); },
        [&](Message& message, const Standing& standing) {
            const Account account = hub_.accounts.get(standing.userId);
            writeBadge(message, account);
            message.write(kSpareInt, account.level(), standing.wins, standing.losses);
        },
        Standing{client.userId()});
    client.send(reply);
}

}  // namespace tovin::server
