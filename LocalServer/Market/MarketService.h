// The player market: shops of ten slots in which players and computer players offer horses, fame points, farm goods
// and weapons for KEN. The buyer pays at once into the market's keeping; the seller is paid on collecting the sale.
#pragma once

#include "LocalServer/Hub.h"
#include "LocalServer/Market/MarketShops.h"

namespace tovin::server {

class MarketService final : public Service {
public:
    // A computer player looks at a player's offer once it has been on sale this long.
    static constexpr auto kComputerPatience = std::chrono::seconds(20);

    explicit MarketService(Hub& hub);

    market::MarketShops& shops() { return shops_; }

private:
    using Offer = market::Offer;
    using Kind = market::Kind;

    void addRoutes(Kind kind);
    void sendShop(Client& client, Kind kind, int owner);
    void sendAdvertisements(Client& client, Kind kind, int offset, int limit);
    void putOnSale(Client& client, Kind kind, Message& request);
    void buy(Client& client, Kind kind, std::int64_t marketId);
    void takeBack(Client& client, Kind kind, std::int64_t id);
    void check(Client& client, Kind kind, std::int64_t id);
    void expand(Client& client);

    // Takes the goods out of the seller's hands; false when they are not there.
    bool takeGoods(int seller, const Offer& offer);
    void giveGoods(int owner, const Offer& offer);
    bool isStillThere(const Offer& offer);
    // Tells the owner what changed in their hands: their horses, or their fame points.
    void sendPossessions(int owner, Kind kind);
    std::optional<Offer> ownOffer(const Client& client, Kind kind, std::int64_t id);
    void writeOffer(Message& message, const Offer& offer);

    // Computer players collect their sales, fill their empty slots and buy from the players' shops.
    void stockComputerShops();
    void fillComputerSlot(int computer, int position);
    void runComputers();
    void wakeComputers();

    market::MarketShops shops_;
    Random random_;
    Timer computers_;
};

}  // namespace tovin::server
