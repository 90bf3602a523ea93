// The village auction, by the lowest unique bid: a bid is a price in whole KEN, and it costs that price. When a lot
// closes, the lowest price that nobody else bid wins the lot; the next unique prices win KEN back. A range of prices
// is one bid for each whole number in it.
//
// Plain rules over a plain state: times are milliseconds since 1970 and every call says what time it is.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "LocalServer/Core/Random.h"
#include "LocalServer/Core/Text.h"
#include "LocalServer/Store/Accounts.h"

namespace tovin::server::auction {

constexpr std::int64_t kLotMillis = 4 * 60 * 1000;
// Between the start of one lot and the next.
constexpr std::int64_t kStartEvery = 80 * 1000;
constexpr int kOpenLots = 3;
constexpr int kComingLots = 2;
constexpr int kClosedShown = 6;
// A reply lists one line for each price, so a range is kept to what fits in one frame.
constexpr int kMostPricesABid = 2'000;
// The unique prices after the winner's that win KEN back, and by how much their price is multiplied.
constexpr int kRunnersUp = 3;
constexpr int kRunnerUpTimes = 2;

struct Prize {
    Text name;
    Text description;
    // Its picture on the web server.
    std::string_view picture;
    Ken ken;
};

const std::vector<Prize>& prizes();

struct Bid {
    int userId;
    int price;
    std::int64_t createdMillis;
};

// Where a price stands: its place among the distinct prices, lowest first, and how many others bid it too.
struct Standing {
    int position;
    int same;
};

struct Award {
    int userId;
    int price;
    std::int64_t createdMillis;
    // 1 for the lot's winner.
    int rank;
    Ken ken;
};

struct Lot {
    bool isOpen(std::int64_t now) const { return begin <= now && now < end && !closed; }

    int id = 0;
    std::size_t prize = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    bool closed = false;
    std::vector<Bid> bids;
    std::vector<Award> awards;
};

enum class BidRefusal { NoSuchLot, NotOpen, BadPrice, TooManyPrices };

class AuctionHouse {
public:
    AuctionHouse(Random random, std::int64_t now);

    // Open and coming lots, by their start, then the closed ones, newest first.
    const std::vector<Lot>& lots() const { return lots_; }
    const Lot* find(int lotId) const;

    // Each whole price from `low` to `high`; a single price has both the same.
    std::optional<BidRefusal> checkBid(int lotId, std::int64_t low, std::int64_t high, std::int64_t now) const;
    static Ken costOf(int low, int high);
    // The bid must have passed the check. Returns the new bids.
    std::vector<Bid> placeBid(int lotId, int userId, int low, int high, std::int64_t now);

    Standing standingOf(const Lot& lot, int price) const;
    // Those whose lowest unique price leads, in order.
    std::vector<Bid> leaders(const Lot& lot) const;
    int biddersOf(const Lot& lot) const;

    // Closes the lots whose time is up, and puts new ones up. Returns the lots closed, with their awards.
    std::vector<Lot> close(std::int64_t now);
    // The end of the next lot to close.
    std::int64_t nextClosing() const;

    // For tests: the lot closes now.
    void closeEarly(int lotId, std::int64_t now);

private:
    void putUp(std::int64_t begin);
    void award(Lot& lot);

    Random random_;
    std::vector<Lot> lots_;
    int nextId_ = 1;
};

}  // namespace tovin::server::auction
