/*
 * Runs the auction's rules on a list of lots, without touching accounts or timers. A lot starts in
 * putUp, gathers bids through checkBid and then placeBid, and is settled in close, which awards it
 * and puts up fresh lots. Bids are kept one per price, and standings and leaders are worked out
 * from them on demand. The caller must check a bid before placing it, must call close itself when
 * nextClosing comes, and must pay out what the awards say.
 */
#include "LocalServer/SideGames/AuctionHouse.h"

#include <algorithm>
#include <limits>

namespace tovin::server::auction {

// A lot keeps an index into this list, so the order matters while lots live. The list is built on
// first use and never changes, so references and pointers to its entries stay good.
const std::vector<Prize>& prizes() {
    static const std::vector<Prize> all{
        {{"Pot of 2,000 KEN", "Hũ 2.000 KEN", "2,000 KEN小罐", "Topf mit 2.000 KEN"},
         {"A little pot of gold for the lowest unique bid.", "Một hũ vàng nhỏ cho giá thầu thấp nhất không trùng.",
          "最低且唯一的出价赢得一小罐金币。", "Ein Töpfchen Gold für das niedrigste einmalige Gebot."},
         "pot.png",
         2'000},
        {{"Sack of 5,000 KEN", "Túi 5.000 KEN", "5,000 KEN钱袋", "Sack mit 5.000 KEN"},
         {"A heavy sack of coins from the fair's bank.", "Một túi tiền nặng từ ngân hàng hội chợ.",
          "来自集市银行的一大袋金币。", "Ein schwerer Sack Münzen von der Bank des Jahrmarkts."},
         "sack.png",
         5'000},
        {{"Chest of 20,000 KEN", "Rương 20.000 KEN", "20,000 KEN宝箱", "Truhe mit 20.000 KEN"},
         {"The treasure chest of the village elders.", "Rương báu của các già làng.", "村中长老的宝箱。",
          "Die Schatztruhe der Dorfältesten."},
         "chest.png",
         20'000},
        {{"Golden horseshoe", "Móng ngựa vàng", "金马蹄", "Goldenes Hufeisen"},
         {"The big prize of the fair, worth 50,000 KEN.", "Giải lớn của hội chợ, trị giá 50.000 KEN.",
          "集市大奖，价值50,000 KEN。", "Der Hauptpreis des Jahrmarkts, 50.000 KEN wert."},
         "horseshoe.png",
         50'000},
    };
    return all;
}

AuctionHouse::AuctionHouse(Random random, std::int64_t now) : random_(std::move(random)) {
    // The first lots have been running for a while already, so that they close one after another.
    for (int lot = 0; lot < kOpenLots + kComingLots; ++lot)
        putUp(now - kLotMillis + kLotMillis / 4 + lot * kStartEvery);
}

void AuctionHouse::putUp(std::int64_t begin) {
    Lot lot;
    // Ids count up from 1 and are not used again while the house lives, so 0 never names a lot.
    lot.id = nextId_++;
    lot.prize = static_cast<std::size_t>(random_.between(0, static_cast<int>(prizes().size()) - 1));
    lot.begin = begin;
    lot.end = begin + kLotMillis;
    lots_.push_back(std::move(lot));
}

const Lot* AuctionHouse::find(int lotId) const {
    // The pointer leads into lots_, so it must not be kept across a call to close, which adds,
    // sorts and drops lots.
    const auto lot = std::ranges::find(lots_, lotId, &Lot::id);
    return lot == lots_.end() ? nullptr : &*lot;
}

std::optional<BidRefusal> AuctionHouse::checkBid(int lotId, std::int64_t low, std::int64_t high,
                                                 std::int64_t now) const {
    const Lot* lot = find(lotId);
    if (!lot) return BidRefusal::NoSuchLot;
    if (!lot->isOpen(now)) return BidRefusal::NotOpen;
    // This comes before the subtraction below: with both ends between 1 and the largest int, the
    // difference cannot overflow, and the later casts to int keep the value.
    if (low < 1 || high < low || high > std::numeric_limits<int>::max()) return BidRefusal::BadPrice;
    // The range includes both ends, so 1 to 2,000 differs by 1,999 and passes, while 1 to 2,001 is
    // refused.
    if (high - low >= kMostPricesABid) return BidRefusal::TooManyPrices;
    return std::nullopt;
}

Ken AuctionHouse::costOf(int low, int high) {
    // Sums the range as count times first plus last, halved: 3 to 5 gives 3 * 8 / 2 = 12. The
    // halving is exact, since an odd count means that both ends are odd or both even.
    const Ken count = static_cast<Ken>(high) - low + 1;
    return count * (static_cast<Ken>(low) + high) / 2;
}

std::vector<Bid> AuctionHouse::placeBid(int lotId, int userId, int low, int high, std::int64_t now) {
    // The result of the search is used unchecked, which is why checkBid must have found the lot
    // first.
    Lot& lot = *std::ranges::find(lots_, lotId, &Lot::id);
    std::vector<Bid> placed;
    // The counter is wider than int, so the loop also ends when high is the largest int.
    for (std::int64_t price = low; price <= high; ++price) placed.push_back({userId, static_cast<int>(price), now});
    lot.bids.insert(lot.bids.end(), placed.begin(), placed.end());
    return placed;
}

Standing AuctionHouse::standingOf(const Lot& lot, int price) const {
    std::vector<int> prices;
    // Starts at -1 to leave out the asker's own bid. A price that nobody bid would stay at -1, and
    // is raised to 0 at the end.
    int same = -1;
    for (const Bid& bid : lot.bids) {
        prices.push_back(bid.price);
        same += bid.price == price;
    }
    std::ranges::sort(prices);
    const auto distinct = std::ranges::unique(prices);
    prices.erase(distinct.begin(), distinct.end());
    // Counts the distinct prices below this one, unique or not. With bids 2, 2 and 5, the price 5
    // has one below it and stands at position 2. A price without a bid gets the place it would
    // take.
    const int below = static_cast<int>(std::ranges::lower_bound(prices, price) - prices.begin());
    return {below + 1, std::max(same, 0)};
}

std::vector<Bid> AuctionHouse::leaders(const Lot& lot) const {
    std::map<int, std::vector<const Bid*>> byPrice;
    for (const Bid& bid : lot.bids) byPrice[bid.price].push_back(&bid);
    std::vector<Bid> leading;
    for (const auto& [price, bids] : byPrice) {
        // The map runs from the lowest price up, so the result is in winning order. It counts
        // bids, not bidders: a price with two bids is out, whoever made them.
        if (bids.size() == 1) leading.push_back(*bids.front());
    }
    return leading;
}

int AuctionHouse::biddersOf(const Lot& lot) const {
    std::set<int> users;
    for (const Bid& bid : lot.bids) users.insert(bid.userId);
    return static_cast<int>(users.size());
}

void AuctionHouse::award(Lot& lot) {
    lot.closed = true;
    const auto leading = leaders(lot);
    // Place 0 is the winner, so up to kRunnersUp + 1 awards are made, fewer when there are not
    // enough unique prices and none when there are none.
    for (std::size_t place = 0; place < leading.size() && place <= static_cast<std::size_t>(kRunnersUp); ++place) {
        const Bid& bid = leading[place];
        // The winner gets the prize's KEN whatever the bid was; a runner-up at price 7 gets 14.
        const Ken ken = place == 0 ? prizes()[lot.prize].ken : static_cast<Ken>(bid.price) * kRunnerUpTimes;
        lot.awards.push_back({bid.userId, bid.price, bid.createdMillis, static_cast<int>(place) + 1, ken});
    }
}

std::vector<Lot> AuctionHouse::close(std::int64_t now) {
    std::vector<Lot> closed;
    for (Lot& lot : lots_) {
        // A lot whose end is exactly now closes, matching isOpen, which stops taking bids at that
        // same moment.
        if (lot.closed || lot.end > now) continue;
        award(lot);
        // Copied after the award, so the caller gets the awards and is not affected by the sorting
        // and dropping below.
        closed.push_back(lot);
    }
    // Keep as many open and coming, each starting a while after the last.
    const auto running = [&] { return std::ranges::count_if(lots_, [](const Lot& lot) { return !lot.closed; }); };
    while (running() < kOpenLots + kComingLots) {
        // Starting from now keeps new lots out of the past: after a long pause, when every lot has
        // ended, the first new one begins 80 s from now and the next at 160 s.
        std::int64_t last = now;
        for (const Lot& lot : lots_) last = std::max(last, lot.begin);
        putUp(last + kStartEvery);
    }
    // Unclosed lots go first and the closed ones last, by falling end. The trimming after it
    // relies on this, as it takes the oldest closed lot off the back.
    std::ranges::stable_sort(lots_, [](const Lot& a, const Lot& b) {
        if (a.closed != b.closed) return !a.closed;
        return a.closed ? a.end > b.end : a.begin < b.begin;
    });
    while (std::ranges::count_if(lots_, &Lot::closed) > kClosedShown) lots_.pop_back();
    return closed;
}

std::int64_t AuctionHouse::nextClosing() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Lot& lot : lots_) {
        if (!lot.closed) next = std::min(next, lot.end);
    }
    return next;
}

void AuctionHouse::closeEarly(int lotId, std::int64_t now) {
    for (Lot& lot : lots_) {
        // Only moves the end. The lot stops taking bids at once, but is awarded by the next call
        // to close.
        if (lot.id == lotId) lot.end = now;
    }
}

}  // namespace tovin::server::auction
