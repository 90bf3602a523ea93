/*
 * Tests the auction at two levels. The AuctionHouse tests call the bidding rules directly with a
 * fixed time and a seeded Random, while the Auction tests send requests through TestClient and
 * check replies and bank balances. In both, bids are placed on an open lot, closeEarly brings its
 * end forward, and a further call, close or closeDue, settles it and gives out the prizes.
 */
#include "LocalServer/SideGames/AuctionService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace auction;

// In milliseconds, like the wall time that the Auction tests use.
constexpr std::int64_t kNow = 1'800'000'000'000;

// Some lot must be open at `now`, because the result of the search is dereferenced unchecked. The
// reference points into the house's own lots.
const Lot& firstOpen(const AuctionHouse& house, std::int64_t now) {
    return *std::ranges::find_if(house.lots(), [&](const Lot& lot) { return lot.isOpen(now); });
}

TEST(AuctionHouse, TheLowestUniquePriceLeadsAndRangesAreOneBidAPrice) {
    AuctionHouse house(Random(7), kNow);
    const int lot = firstOpen(house, kNow).id;
    house.placeBid(lot, 1, 3, 3, kNow);
    house.placeBid(lot, 2, 3, 6, kNow);
    house.placeBid(lot, 3, 1, 1, kNow);
    // The same player bids 1 again. That counts as a second bid, so 1 is no longer unique even
    // though one player made both.
    house.placeBid(lot, 3, 1, 1, kNow);
    const Lot& bids = *house.find(lot);
    // One bid for 3, four for 3 to 6, and two for 1.
    EXPECT_EQ(bids.bids.size(), 7U);

    // Prices 1, 3, 4, 5, 6 were bid; 1 and 3 twice.
    const std::tuple<int, int, int> standings[] = {{1, 1, 1}, {3, 2, 1}, {4, 3, 0}, {6, 5, 0}, {2, 2, 0}, {9, 6, 0}};
    // The position is one more than the number of different lower prices that were bid, and `same`
    // counts the other bids at that price. Price 6 has 1, 3, 4 and 5 below it, so it stands fifth.
    // Prices nobody bid, such as 2 and 9, get a position too.
    for (const auto& [price, position, same] : standings) {
        const auction::Standing standing = house.standingOf(bids, price);
        EXPECT_EQ(standing.position, position) << price;
        EXPECT_EQ(standing.same, same) << price;
    }
    const auto leaders = house.leaders(bids);
    // The prices bid once are 4, 5 and 6, all by player 2, so one player can hold several places.
    ASSERT_EQ(leaders.size(), 3U);
    EXPECT_EQ(leaders.front().price, 4);
    EXPECT_EQ(leaders.front().userId, 2);
    EXPECT_EQ(house.biddersOf(bids), 3);

    house.closeEarly(lot, kNow + 1);
    const auto closed = house.close(kNow + 1);
    ASSERT_EQ(closed.size(), 1U);
    const auto& awards = closed.front().awards;
    ASSERT_EQ(awards.size(), 3U);
    EXPECT_EQ(awards[0].rank, 1);
    EXPECT_EQ(awards[0].ken, prizes()[closed.front().prize].ken);
    // A runner-up gets a multiple of the price bid, here 5, and not a share of the lot's prize.
    EXPECT_EQ(awards[1].ken, 5 * kRunnerUpTimes);
    // Closing a lot brings in a new one, so the number of lots not yet closed stays the same.
    EXPECT_EQ(std::ranges::count_if(house.lots(), [](const Lot& each) { return !each.closed; }),
              kOpenLots + kComingLots);
}

TEST(AuctionHouse, RefusesBadPricesAndRangesThatWouldNotFitAReply) {
    const AuctionHouse house(Random(7), kNow);
    const Lot& open = firstOpen(house, kNow);
    const Lot& coming = *std::ranges::find_if(house.lots(), [](const Lot& lot) { return lot.begin > kNow; });
    struct Case {
        int lot;
        std::int64_t low, high;
        std::optional<BidRefusal> refusal;
    };
    // The prices are judged before the size of the range: 1 to 3'000'000'000 is far too many
    // prices, but is refused as BadPrice. That bound also exceeds 32 bits and must not wrap into a
    // valid price.
    const Case cases[] = {
        {open.id, 1, 1, std::nullopt},
        {open.id, 1, kMostPricesABid, std::nullopt},
        {open.id, 1, kMostPricesABid + 1, BidRefusal::TooManyPrices},
        {open.id, 0, 5, BidRefusal::BadPrice},
        {open.id, -5, -5, BidRefusal::BadPrice},
        {open.id, 1, 3'000'000'000, BidRefusal::BadPrice},
        {coming.id, 5, 5, BidRefusal::NotOpen},
        {4711, 5, 5, BidRefusal::NoSuchLot},
    };
    for (const auto& [lot, low, high, refusal] : cases) {
        EXPECT_EQ(house.checkBid(lot, low, high, kNow), refusal) << low << ".." << high;
    }
    // The cost is the sum of all prices in the range: 1 + 2 + ... + 10 = 55. The sum below is
    // 65'536 * 65'537 / 2, which is just above the largest signed 32-bit number.
    EXPECT_EQ(AuctionHouse::costOf(1, 10), 55);
    EXPECT_EQ(AuctionHouse::costOf(1, 65'536), 2'147'516'416);
}

class Auction : public ServerTest {
protected:
    AuctionService& service() { return *server().service<AuctionService>(); }

    // Prices travel as doubles, so a test can also send a fraction. "NOR" is followed by one
    // price, "BET" by the two ends of a range.
    static MessagePtr bid(int lot, double price) {
        return makeMessage(10071, 80004, "", std::int64_t{lot}, "NOR", price);
    }
    static MessagePtr range(int lot, double from, double to) {
        return makeMessage(10071, 80004, "", std::int64_t{lot}, "BET", from, to);
    }
};

TEST_F(Auction, BidsCostTheirPricesAndTheWinnerIsPaidAndTold) {
    TestClient lan(server(), "lan");
    TestClient tom(server(), "tom");
    const auto now = wallTimeIn<std::chrono::milliseconds>();
    const int lot = firstOpen(service().house(), now).id;
    const Ken prize = prizes()[service().house().find(lot)->prize].ken;
    // Drops what the login sent, so the replies read below belong to the bids.
    for (auto* client : {&lan, &tom}) client->takeAll();

    // The ends are given in reverse and are still taken as 10 to 12: three prices, costing 10 + 11
    // + 12 = 33.
    lan.send(*range(lot, 12, 10));
    auto placed = lan.take(10071, 80004);
    EXPECT_TRUE(placed.readBool());
    EXPECT_EQ(placed.readInt(), 3);
    EXPECT_EQ(hub().bank.balance(lan.userId), 100'000 - 33);
    tom.send(*bid(lot, 10));
    tom.send(*bid(lot, 11));
    tom.takeAll();

    // Lan's 12 is now the one unique price; the echo carries the amount and the time as they were sent.
    auto standing = lan.ask(10071, 80014, std::int64_t{lot}, 12.0, std::int64_t{123});
    EXPECT_EQ(standing.readLong(), lot);
    EXPECT_EQ(standing.readDouble(), 12.0);
    EXPECT_EQ(standing.readLong(), 123);
    // Third place, as 10 and 11 are lower, and nobody else has bid 12.
    EXPECT_EQ(standing.readInt(), 3);
    EXPECT_EQ(standing.readInt(), 0);

    service().house().closeEarly(lot, wallTimeIn<std::chrono::milliseconds>());
    service().closeDue();
    // The winner receives the prize, but the 33 paid for the bids is not returned.
    EXPECT_EQ(hub().bank.balance(lan.userId), 100'000 - 33 + prize);
    auto prizes = lan.take(10071, 80010);
    EXPECT_EQ(prizes.readInt(), 1);
    EXPECT_EQ(prizes.readInt(), lot);

    auto detail = tom.ask(10071, 80012, std::int64_t{lot});
    EXPECT_EQ(detail.readStringUTF(), lan.name);
}

TEST_F(Auction, RefusedBidsCostNothing) {
    TestClient client(server(), "device");
    const auto now = wallTimeIn<std::chrono::milliseconds>();
    const int lot = firstOpen(service().house(), now).id;
    // Leaves 10 ken, so that the bid of 11 below fails by a single one.
    ASSERT_TRUE(hub().bank.transfer(client.userId, kHouse, 99'990, "test"));
    client.takeAll();
    // In turn: zero, a negative price, a fraction, a range with too many prices, more than the
    // balance, and an unknown lot.
    for (const auto& request :
         {bid(lot, 0), bid(lot, -5), bid(lot, 2.5), range(lot, 1, 65'536), bid(lot, 11), bid(4711, 3)}) {
        client.send(*request);
        EXPECT_EQ(client.takeAll(), "10011/49 10071/80004");
    }
    EXPECT_EQ(hub().bank.balance(client.userId), 10);
}

TEST_F(Auction, APlayerWithAProfileFindsATicketAfterEachLogin) {
    {
        // The inner block ends this client before the same device logs in again below.
        TestClient client(server(), "device");
        client.takeAll();
        EXPECT_EQ(client.ask(10071, 80010).readInt(), 0) << "over the newcomer's form";
        client.send(13001, 98, "", "lan@example.com");
        client.takeAll();
        EXPECT_EQ(client.ask(10071, 80010).readInt(), 1);
        EXPECT_EQ(client.ask(10071, 80010).readInt(), 0) << "once a login, not on every screen";
    }
    TestClient again(server(), "device");
    again.takeAll();
    EXPECT_EQ(again.ask(10071, 80010).readInt(), 1) << "the auction's door is open after the next login too";
}

}  // namespace
}  // namespace tovin::server
