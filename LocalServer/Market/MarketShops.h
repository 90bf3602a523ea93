// The players' shops as stored: the offers in their slots, how many slots each shop has, and the goods that players
// hold for the market (fame points, seeds, crops and weapons).
#pragma once

#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Store/Database.h"

namespace tovin::server::market {

struct Offer {
    bool isSold() const { return buyer > 0; }

    std::int64_t id = 0;
    Kind kind = Kind::Horse;
    int seller = 0;
    int position = 0;
    int price = 0;
    bool advertised = false;
    std::int64_t saleTime = 0;
    int buyer = 0;
    std::int64_t horseId = 0;
    Lot lot;
};

class MarketShops {
public:
    explicit MarketShops(Database& database);

    int shopSize(int owner);
    void setShopSize(int owner, int size);

    std::vector<Offer> shopOf(int seller, Kind kind);
    // Every kind, for the computer players and for the free slots.
    std::vector<Offer> shopOf(int seller);
    // Of every seller, the oldest first.
    std::vector<Offer> unsold();
    std::vector<Offer> advertised(Kind kind, int offset, int limit);
    std::optional<Offer> find(std::int64_t id);
    // The seller's offer of that horse. A horse that was bought may be offered again by its buyer before its seller
    // has collected the first sale, so the horse alone does not tell the offer.
    std::optional<Offer> findHorse(int seller, std::int64_t horseId);
    bool isSlotTaken(int seller, int position);

    std::int64_t add(const Offer& offer);
    void setBuyer(std::int64_t id, int buyer);
    void remove(std::int64_t id);

    int stock(int owner, int metaType, int metaId);
    // False, and nothing changed, when the owner holds fewer than a negative change takes.
    bool changeStock(int owner, const Lot& lot, int change);

private:
    std::vector<Offer> select(std::string_view where, std::int64_t first, std::int64_t second = 0,
                              std::int64_t third = 0);

    Database& database_;
};

}  // namespace tovin::server::market
