// The player market: shops of ten slots in which players and computer players offer horses, fame points, farm goods
// and weapons for KEN. The buyer pays at once into the market's keeping; the seller is paid on collecting the sale.
// Seeds, crops and weapons come out of the seller's farm storehouse and go into the buyer's; the market keeps fame.
#pragma once

#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Hub.h"
#include "LocalServer/Market/MarketShops.h"

namespace tovin::server {

class MarketService final : public Service {
public:
    // A computer player looks at a player's offer once it has been on sale this long.
    static constexpr auto kComputerPatience = std::chrono::seconds(20);

    MarketService(Hub& hub, FarmService& farms);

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
    // Whether the farm's catalogue knows the seeds, crops or weapon of the lot.
    static bool isFarmGoods(const market::Lot& lot);
    // The farm's own count of a known lot's seeds, crops or weapons.
    int& farmCount(int owner, const market::Lot& lot);
    // Whether the buyer's farm knows the goods and its storehouse has room for them.
    bool hasRoomFor(int buyer, const Offer& offer);
    bool isStillThere(const Offer& offer);
    // Tells the owner what changed in their hands: their horses, fame points, farm goods or weapons.
    void sendPossessions(int owner, Kind kind);
    std::optional<Offer> ownOffer(const Client& client, Kind kind, std::int64_t id);
    void writeOffer(Message& message, const Offer& offer);

    // Computer players collect their sales, fill their empty slots and buy from the players' shops.
    void stockComputerShops();
    void fillComputerSlot(int computer, int position);
    void runComputers();
    void wakeComputers();

    FarmService& farms_;
    market::MarketShops shops_;
    Random random_;
    Timer computers_;
};

}  // namespace tovin::server
