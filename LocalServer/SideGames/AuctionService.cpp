/*
 * Connects the auction's rules to clients, KEN and the clock. A request goes through the router to
 * a handler, which reads the house and writes the reply; a bid also takes its cost as a stake, and
 * the bids are recorded as part of that step. When a lot is due, closeDue has the house award it,
 * pays the players, releases the stakes and sets the next timer. The timers start with an arrival
 * and stop when nobody is signed in, and the next arrival catches up on what ended meanwhile.
 */
#include "LocalServer/SideGames/AuctionService.h"

#include <fmt/format.h>

#include <cmath>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace auction;
using namespace std::chrono_literals;

constexpr Text kNotOpen{"This lot is not open for bids.", "Sản phẩm này không nhận đấu giá lúc này.",
                        "该拍品现在不接受出价。", "Auf dieses Los kann man gerade nicht bieten."};
constexpr Text kBadPrice{"A price is a whole number of at least 1 KEN.", "Giá phải là số nguyên từ 1 KEN trở lên.",
                         "出价必须是不少于1 KEN的整数。", "Ein Gebot ist eine ganze Zahl ab 1 KEN."};
constexpr Text kTooManyPrices{"A range may hold at most 2,000 prices.", "Một khoảng giá tối đa 2.000 mức.",
                              "一个价格区间最多包含2,000个价格。", "Eine Spanne umfasst höchstens 2.000 Gebote."};
constexpr Text kTicketName{"Auction ticket", "Vé đấu giá", "拍卖入场券", "Auktionskarte"};
// Lot ids start at 1, so the ticket cannot be taken for a lot in the same list.
constexpr int kTicketId = 0;
constexpr auto kComputerBidsEvery = 25s;
// Bounds the low end only; a run of prices may reach 64.
constexpr int kComputerHighestPrice = 60;
constexpr int kRankingRows = 20;
// The bids' KEN is held for the lot until it closes. Lots are put up afresh at each start, so a restart pays back the
// bids on the lots that it cut off.
constexpr std::string_view kStakes = "auction";

// Wall time, since lots carry their begin and end as milliseconds since 1970 and clients are sent
// those values.
std::int64_t nowMillis() {
    return wallTimeIn<std::chrono::milliseconds>();
}

// The lowest 32 bits, as the client keeps product ids.
int lotIdOf(std::int64_t wire) {
    // Drops the upper half: 4,294,967,301, which is 2^32 + 5, becomes lot 5.
    return static_cast<int>(static_cast<std::uint32_t>(wire));
}

bool isWhole(double price) {
    // Turns away NaN, infinities, fractions such as 2.5 and huge values, so that a later cast to a
    // 64-bit integer is well defined. Zero and negative numbers pass; the callers' range checks
    // deal with those.
    return std::isfinite(price) && price == std::floor(price) && std::abs(price) < 1e15;
}

}  // namespace

AuctionService::AuctionService(Hub& hub)
    : Service(hub), house_(hub.random.fork(), nowMillis()), random_(hub.random.fork()) {
    hub.router.add(Command::Auction, AuctionCode::Lots, this, &AuctionService::sendLots);
    // Bids and standings take the raw message: a bid's length depends on its kind, and both check
    // for a cut-off request themselves.
    hub.router.add(Command::Auction, AuctionCode::Bid,
                   [this](Client& client, Message& request) { placeBid(client, request); });
    hub.router.add(Command::Auction, AuctionCode::Ranking, this, &AuctionService::sendRanking);
    hub.router.add(Command::Auction, AuctionCode::MyBids, this, &AuctionService::sendMyBids);
    hub.router.add(Command::Auction, AuctionCode::NewPrizes, this, &AuctionService::sendMyPrizes);
    hub.router.add(Command::Auction, AuctionCode::ClosedLots, this, &AuctionService::sendClosedLots);
    hub.router.add(Command::Auction, AuctionCode::PrizeDetail, this, &AuctionService::sendPrizeDetail);
    hub.router.add(Command::Auction, AuctionCode::Numbers, this, &AuctionService::sendNumbers);
    hub.router.add(Command::Auction, AuctionCode::Standing,
                   [this](Client& client, Message& request) { sendStanding(client, request); });
}

std::string AuctionService::pictureURL(std::string_view picture) const {
    return fmt::format("{}/filemgr/auction/Normal/{}", hub_.webUrl, picture);
}

void AuctionService::userArrived(Client& client) {
    // A set, so several logins without seeing the ticket still owe just one.
    ticketsOwed_.insert(client.userId());
    // No pending timer means that the auction was at rest. Closing what is due settles the lots
    // that ended in the meantime, and starts both timers again.
    if (!closing_.isPending()) closeDue();
}

void AuctionService::userLeft(int /*userId*/, Departure /*departure*/) {
    // The lots keep their end times while the timers rest, so nothing is lost: they are settled
    // late, by the next arrival.
    if (!hub_.clients.signedIn().empty()) return;
    closing_.cancel();
    bidding_.cancel();
}

void AuctionService::schedule() {
    // A lot that is already overdue would give a negative delay, so it counts as due at once.
    const auto delay = std::chrono::milliseconds(std::max<std::int64_t>(house_.nextClosing() - nowMillis(), 0));
    closing_ = hub_.timers.after(delay, [this] { closeDue(); });
    // A pending computer bid is left alone; setting it anew here would put it off each time a lot
    // closes.
    if (!bidding_.isPending()) bidding_ = hub_.timers.after(kComputerBidsEvery, [this] { computerBids(); });
}

// Computer players bid with the house's money, so their prizes stay with the house too.
void AuctionService::closeDue() {
    // The house has already marked these lots closed and hands them over just once, so their
    // prizes must be paid in this pass. They are copies, so nothing done here changes the house.
    for (const Lot& lot : house_.close(nowMillis())) {
        // Prizes and the release of the lot's stakes belong together: with one done and not the
        // other, a restart could pay back bids on a lot whose prizes were already paid.
        hub_.database.atomically([&] {
            for (const Award& award : lot.awards) {
                if (!hub_.isComputer(award.userId))
                    hub_.bank.transfer(kHouse, award.userId, award.ken, "auction prize");
            }
            hub_.stakes.release(kStakes, lot.id);
        });
        // Without a unique price there is no winner, and front() below needs at least one award.
        if (lot.awards.empty()) continue;
        // The winner is told at once if signed in, and otherwise finds the lot by asking while it
        // is on show. Runners-up are paid above but get no prize list from here.
        if (Client* winner = hub_.clients.find(lot.awards.front().userId)) sendMyPrizes(*winner);
    }
    schedule();
}

// A computer player bids now and then, a low price or a few in a row, as people do. It pays nothing.
void AuctionService::computerBids() {
    const std::int64_t now = nowMillis();
    std::vector<int> open;
    for (const Lot& lot : house_.lots()) {
        // The closing timer may be a little late, so the time is checked as well as the closed
        // mark; coming lots are left out too.
        if (lot.isOpen(now)) open.push_back(lot.id);
    }
    // There must be something to pick from in both lists.
    if (!open.empty() && !hub_.computerPlayers.empty()) {
        const int lotId = random_.pick(open);
        const int bidder = random_.pick(hub_.computerPlayers);
        const int low = random_.between(1, kComputerHighestPrice);
        // One time in three the bid is a run of two to five prices, such as 12 to 15; otherwise it
        // is a single price.
        const int high = random_.oneIn(3) ? low + random_.between(1, 4) : low;
        // An empty result means that the bid is allowed. It goes straight to the house without
        // passing through the stakes, which is why it costs nothing.
        if (!house_.checkBid(lotId, low, high, now)) house_.placeBid(lotId, bidder, low, high, now);
    }
    // Set again even when no bid was made, or the computer players would fall silent until the
    // next closing or arrival.
    bidding_ = hub_.timers.after(kComputerBidsEvery, [this] { computerBids(); });
}

void AuctionService::sendLots(Client& client, int /*platform*/) {
    const std::int64_t now = nowMillis();
    Message reply(Command::Auction, AuctionCode::Lots);
    std::vector<const Lot*> running;
    for (const Lot& lot : house_.lots()) {
        // Takes in coming lots as well as open ones; the client tells them apart by the begin
        // time.
        if (!lot.closed) running.push_back(&lot);
    }
    writeList(reply, running, [&](Message& out, const Lot* lot) {
        const Prize& prize = prizes()[lot->prize];
        // The last value is the whole seconds left, so 90,500 ms gives 90. It is held at 0 for a
        // lot that has ended but is not closed yet.
        out.write(static_cast<std::int64_t>(lot->id), client.englishField(prize.name),
                  client.vietnameseField(prize.name), pictureURL(prize.picture), lot->begin, lot->end,
                  std::max<std::int64_t>(lot->end - now, 0) / 1000);
        out.write(client.englishField(prize.description), client.vietnameseField(prize.description));
    });
    client.send(reply);
}

void AuctionService::sendClosedLots(Client& client) {
    std::vector<const Lot*> won;
    for (const Lot& lot : house_.lots()) {
        // Lots that closed without a winner are left out, because each row below names the first
        // award's user.
        if (lot.closed && !lot.awards.empty()) won.push_back(&lot);
    }
    Message reply(Command::Auction, AuctionCode::ClosedLots);
    writeList(reply, won, [&](Message& out, const Lot* lot) {
        const Prize& prize = prizes()[lot->prize];
        const Account winner = hub_.accounts.get(lot->awards.front().userId);
        // The id is written as an int here but as a 64-bit value in sendLots. The client reads
        // fields by position and width, so the two must not be made alike.
        out.write(lot->id, client.englishField(prize.name), client.vietnameseField(prize.name),
                  pictureURL(prize.picture));
        out.write(client.englishField(prize.description), client.vietnameseField(prize.description), lot->end,
                  winner.name, winner.avatar);
    });
    client.send(reply);
}

// A price and a range come as two requests, each answered with the standing of every price it holds.
void AuctionService::placeBid(Client& client, Message& request) {
    // Not needed, but it must be read to reach the lot id behind it.
    request.readStringUTF();
    const int lotId = lotIdOf(request.readLong());
    const std::string kind = request.readStringUTF();
    const double first = request.readDouble();
    // NOR carries one price and BET two. A single price is handled as a range whose ends are
    // equal, so the rest needs no second path.
    const double second = kind == "BET" ? request.readDouble() : first;
    const auto refuse = [&](const Text& reason) { client.refuse(reason, Command::Auction, AuctionCode::Bid); };
    // One check after all the reads covers each of them, and comes before any value is used.
    if (request.isCutOff() || (kind != "NOR" && kind != "BET")) return refuse(refusal::kBadRequest);
    // Must come before the casts below, since casting NaN or a huge double to an integer is
    // undefined.
    if (!isWhole(first) || !isWhole(second)) return refuse(kBadPrice);

    // The two ends may come in either order: 9 and 4 mean 4 to 9.
    const auto low = static_cast<std::int64_t>(std::min(first, second));
    const auto high = static_cast<std::int64_t>(std::max(first, second));
    // The check and the bid use this same moment, so the lot cannot run out between them.
    const std::int64_t now = nowMillis();
    if (const auto refusal = house_.checkBid(lotId, low, high, now)) {
        switch (*refusal) {
            case BidRefusal::NoSuchLot:
            case BidRefusal::NotOpen: return refuse(kNotOpen);
            case BidRefusal::BadPrice: return refuse(kBadPrice);
            case BidRefusal::TooManyPrices: return refuse(kTooManyPrices);
        }
    }
    std::vector<Bid> placed;
    // Handed to the stakes so that the KEN and the bids go together; placing them separately could
    // leave a bid unpaid or a payment without its bid.
    const auto place = [&] {
        placed = house_.placeBid(lotId, client.userId(), static_cast<int>(low), static_cast<int>(high), now);
    };
    // The casts keep the value because checkBid has limited both ends. For 4 to 9 the cost is 6 *
    // 13 / 2 = 39 KEN, the sum of the six prices.
    const Ken cost = AuctionHouse::costOf(static_cast<int>(low), static_cast<int>(high));
    if (!hub_.stakes.take(client.userId(), kStakes, lotId, cost, "auction bid", place)) {
        return refuse(refusal::kNotEnoughKen);
    }

    // The lot was found by checkBid, and only closing removes lots, so it is still there.
    const Lot& lot = *house_.find(lotId);
    Message reply(Command::Auction, AuctionCode::Bid);
    reply.write(true);
    writeList(reply, placed, [&](Message& out, const Bid& bid) {
        // Worked out after the whole range is in, so each row already counts the bid's other
        // prices. A first bid of 4 to 6 gets positions 1, 2 and 3.
        const auction::Standing standing = house_.standingOf(lot, bid.price);
        out.write(static_cast<std::int64_t>(lotId), bid.createdMillis, static_cast<double>(bid.price),
                  standing.position, standing.same);
    });
    client.send(reply);
}

// Who leads, without the prices that would give their bids away; the asker's own are shown.
void AuctionService::sendRanking(Client& client, std::int64_t lotId, int /*offset*/, int /*limit*/) {
    Message reply(Command::Auction, AuctionCode::Ranking);
    reply.write(lotId);
    std::vector<Bid> leaders;
    // An unknown lot gives an empty list, not a refusal.
    if (const Lot* lot = house_.find(lotIdOf(lotId))) leaders = house_.leaders(*lot);
    // The reply holds the first rows whatever offset and limit are asked for.
    if (leaders.size() > kRankingRows) leaders.resize(kRankingRows);
    writeList(reply, leaders, [&](Message& out, const Bid& bid) {
        const Account bidder = hub_.accounts.get(bid.userId);
        // Another player's price goes out as 0, which no real bid can be.
        const double shown = bid.userId == client.userId() ? bid.price : 0.0;
        out.write(bidder.name, bidder.avatar, shown, bid.createdMillis);
    });
    client.send(reply);
}

void AuctionService::sendMyBids(Client& client, std::int64_t lotId) {
    Message reply(Command::Auction, AuctionCode::MyBids);
    reply.write(kSpareInt, lotId);
    std::vector<Bid> mine;
    if (const Lot* lot = house_.find(lotIdOf(lotId))) {
        // Keeps the order in which the bids were placed, with a row for each price of a range.
        std::ranges::copy_if(lot->bids, std::back_inserter(mine),
                             [&](const Bid& bid) { return bid.userId == client.userId(); });
    }
    writeList(reply, mine,
              [](Message& out, const Bid& bid) { out.write(static_cast<double>(bid.price), bid.createdMillis); });
    client.send(reply);
}

// The lots that the player has won and that are still on show. The first time after each login that a player with a
// whole profile asks, a ticket to the auction comes with them, since the notice of prizes is the auction's door. A
// newcomer fills in the profile first, which the notice would cover.
void AuctionService::sendMyPrizes(Client& client) {
    struct Won {
        int id;
        const Prize* prize;
        int price;
    };
    std::vector<Won> won;
    for (const Lot& lot : house_.lots()) {
        // Awards are filled in only at closing, so no check for closed is needed. The first award
        // is the winner's; a runner-up's KEN does not show here.
        if (!lot.awards.empty() && lot.awards.front().userId == client.userId()) {
            won.push_back({lot.id, &prizes()[lot.prize], lot.awards.front().price});
        }
    }
    // The order matters: with no email the erase is not reached, so the ticket stays owed until
    // the profile has one. The erase both asks and crosses off, so the ticket is sent once. A
    // notice from closeDue can bring it too.
    const bool ticket = !hub_.accounts.get(client.userId()).email.empty() && ticketsOwed_.erase(client.userId()) > 0;
    Message reply(Command::Auction, AuctionCode::NewPrizes);
    // The count goes before the rows, so the ticket has to be decided first.
    reply.writeInt(static_cast<int>(won.size()) + (ticket ? 1 : 0));
    for (const Won& each : won) {
        reply.write(each.id, client.englishField(each.prize->name), client.vietnameseField(each.prize->name),
                    pictureURL(each.prize->picture));
        // Completes the row begun above. The ticket's row must have the same fields in the same
        // order, with 0 for both of these.
        reply.write(static_cast<double>(each.price), 1);
    }
    if (ticket)
        reply.write(kTicketId, client.englishField(kTicketName), client.vietnameseField(kTicketName),
                    pictureURL("ticket.png"), 0.0, 0);
    client.send(reply);
}

void AuctionService::sendPrizeDetail(Client& client, std::int64_t lotId) {
    const Lot* lot = house_.find(lotIdOf(lotId));
    Message reply(Command::Auction, AuctionCode::PrizeDetail);
    if (!lot || lot->awards.empty()) {
        // A blank answer with the same fields as the real one; the last 0 stands for an empty list
        // of runners-up.
        reply.write("", 0, "", kSpareLong, 0.0, "", 0, 0);
        return client.send(reply);
    }
    const Award& first = lot->awards.front();
    const Account winner = hub_.accounts.get(first.userId);
    reply.write(winner.name, winner.avatar, /*address*/ "", first.createdMillis, static_cast<double>(first.price),
                /*order*/ "", /*status*/ 1);
    // The winner is in the fields above, so the list starts at the second award. There is at least
    // one, so begin() + 1 is valid.
    const std::vector<Award> others(lot->awards.begin() + 1, lot->awards.end());
    writeList(reply, others, [&](Message& out, const Award& award) {
        const Account runnerUp = hub_.accounts.get(award.userId);
        out.write(runnerUp.name, runnerUp.avatar, award.createdMillis, static_cast<double>(award.price),
                  static_cast<double>(award.ken), award.rank);
    });
    client.send(reply);
}

void AuctionService::sendNumbers(Client& client, std::int64_t lotId) {
    const Lot* lot = house_.find(lotIdOf(lotId));
    // Bidders first, then bids: one player who bids 1 to 10 makes 1 and 10. An unknown lot gives
    // two zeros.
    client.send(Command::Auction, AuctionCode::Numbers, lot ? house_.biddersOf(*lot) : 0,
                lot ? static_cast<int>(lot->bids.size()) : 0);
}

// Echoes the amount and the time as they came, so that the client finds its row by them.
void AuctionService::sendStanding(Client& client, Message& request) {
    const std::int64_t lotId = request.readLong();
    const double amount = request.readDouble();
    const std::int64_t createDate = request.readLong();
    if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
    // Stays at -1 for an unknown lot or an amount that cannot be a price; real positions start at
    // 1.
    auction::Standing standing{-1, -1};
    const Lot* lot = house_.find(lotIdOf(lotId));
    // isWhole lets through values far above the int range, so the limits are checked before the
    // cast. A price that nobody bid still gets an answer: the place it would take, with 0 others.
    if (lot && isWhole(amount) && amount >= 1 && amount <= std::numeric_limits<int>::max()) {
        standing = house_.standingOf(*lot, static_cast<int>(amount));
    }
    client.send(Command::Auction, AuctionCode::Standing, lotId, amount, createDate, standing.position, standing.same);
}

}  // namespace tovin::server
