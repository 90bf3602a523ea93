// The village auction: lots that open and close on the server's clock, bids that cost their price, computer players
// who bid too, and the prizes paid when a lot closes. Like the league, it runs no timer while nobody is signed in.
#pragma once

#include <set>

#include "LocalServer/Hub.h"
#include "LocalServer/SideGames/AuctionHouse.h"

namespace tovin::server {

class AuctionService final : public Service {
public:
    explicit AuctionService(Hub& hub);

    auction::AuctionHouse& house() { return house_; }
    // Closes what is due by now; for tests that have closed a lot early.
    void closeDue();

private:
    void userArrived(Client& client) override;
    void userLeft(int userId, Departure departure) override;

    void sendLots(Client& client, int platform);
    void placeBid(Client& client, Message& request);
    void sendRanking(Client& client, std::int64_t lotId, int offset, int limit);
    void sendMyBids(Client& client, std::int64_t lotId);
    void sendMyPrizes(Client& client);
    void sendClosedLots(Client& client);
    void sendPrizeDetail(Client& client, std::int64_t lotId);
    void sendNumbers(Client& client, std::int64_t lotId);
    void sendStanding(Client& client, Message& request);

    void computerBids();
    void schedule();

    std::string pictureURL(std::string_view picture) const;

    auction::AuctionHouse house_;
    Random random_;
    // Who has logged in and not yet been shown the ticket since.
    std::set<int> ticketsOwed_;
    Timer closing_;
    Timer bidding_;
};

}  // namespace tovin::server
