/*
 * Keeps offers, shop sizes and stock in three database tables and reads them anew on each call, so
 * the class holds no state of its own beyond the database reference. The offer queries all go
 * through select, which turns each row into an Offer with readOffer. An offer is added unsold,
 * gets its buyer from setBuyer and keeps its row until remove deletes it. Whether a slot is free,
 * lies within the shop's size or is already sold is for the caller to check before writing.
 */
#include "LocalServer/Market/MarketShops.h"

#include <fmt/format.h>

namespace tovin::server::market {
namespace {

// The order must match the reads in readOffer, which takes the values one after another and not by
// name.
constexpr std::string_view kColumns =
    "id, kind, seller, position, price, advertise, sale_time, buyer, horse, meta_type, meta_id, count";

Offer readOffer(Row& row) {
    Offer offer;
    offer.id = row.nextLong();
    offer.kind = static_cast<Kind>(row.nextInt());
    offer.seller = row.nextInt();
    offer.position = row.nextInt();
    offer.price = row.nextInt();
    offer.advertised = row.nextInt() != 0;
    offer.saleTime = row.nextLong();
    offer.buyer = row.nextInt();
    offer.horseId = row.nextLong();
    offer.lot.metaType = row.nextInt();
    offer.lot.metaId = row.nextInt();
    offer.lot.count = row.nextInt();
    return offer;
}

}  // namespace

MarketShops::MarketShops(Database& database) : database_(database) {
    database.run(
        "CREATE TABLE IF NOT EXISTS market_offers (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, "
        "seller INTEGER NOT NULL, position INTEGER NOT NULL, price INTEGER NOT NULL, advertise INTEGER NOT NULL, "
        "sale_time INTEGER NOT NULL, buyer INTEGER NOT NULL, horse INTEGER NOT NULL, meta_type INTEGER NOT NULL, "
        "meta_id INTEGER NOT NULL, count INTEGER NOT NULL)");
    database.run("CREATE TABLE IF NOT EXISTS market_shops (owner INTEGER PRIMARY KEY, size INTEGER NOT NULL)");
    database.run(
        "CREATE TABLE IF NOT EXISTS market_stock (owner INTEGER NOT NULL, meta_type INTEGER NOT NULL, "
        "meta_id INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (owner, meta_type, meta_id))");
}

int MarketShops::shopSize(int owner) {
    const auto size =
        database_.first([](Row& row) { return row.nextInt(); }, "SELECT size FROM market_shops WHERE owner = ?", owner);
    // An owner has no row until setShopSize writes one, so a missing row means the first size.
    return size.value_or(kFirstShopSize);
}

void MarketShops::setShopSize(int owner, int size) {
    database_.run("INSERT OR REPLACE INTO market_shops (owner, size) VALUES (?, ?)", owner, size);
}

// Three numbers are always bound, so each condition needs exactly three placeholders. Those it has
// no use for are written as "? = 0", which holds for the default 0. The condition goes into the
// statement as it stands, so values belong in the placeholders.
std::vector<Offer> MarketShops::select(std::string_view where, std::int64_t first, std::int64_t second,
                                       std::int64_t third) {
    return database_.all(readOffer, fmt::format("SELECT {} FROM market_offers WHERE {}", kColumns, where), first,
                         second, third);
}

std::vector<Offer> MarketShops::shopOf(int seller, Kind kind) {
    return select("seller = ? AND kind = ? AND ? = 0 ORDER BY position", seller, static_cast<int>(kind));
}

std::vector<Offer> MarketShops::shopOf(int seller) {
    return select("seller = ? AND ? = 0 AND ? = 0 ORDER BY position", seller);
}

std::vector<Offer> MarketShops::unsold() {
    return select("buyer = 0 AND ? = 0 AND ? = 0 AND ? = 0 ORDER BY sale_time, id", 0);
}

std::vector<Offer> MarketShops::advertised(Kind kind, int offset, int limit) {
    // The numbers are bound in placeholder order, limit before offset. Offset 10 and limit 5 skip
    // the ten newest matching offers and give the next five.
    return select("kind = ? AND advertise = 1 AND buyer = 0 ORDER BY id DESC LIMIT ? OFFSET ?", static_cast<int>(kind),
                  limit, offset);
}

std::optional<Offer> MarketShops::find(std::int64_t id) {
    const auto offers = select("id = ? AND ? = 0 AND ? = 0", id);
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

std::optional<Offer> MarketShops::findHorse(int seller, std::int64_t horseId) {
    const auto offers = select("horse = ? AND kind = ? AND seller = ?", horseId, static_cast<int>(Kind::Horse), seller);
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

// Neither kind nor buyer is looked at: a horse in slot 3 also blocks that slot for weapons, and a
// sold offer blocks it until its row is removed.
bool MarketShops::isSlotTaken(int seller, int position) {
    return !select("seller = ? AND position = ? AND ? = 0", seller, position).empty();
}

// The offer's own id and buyer are ignored: the database gives the id, and the buyer starts as 0,
// which unsold and advertised look for.
std::int64_t MarketShops::add(const Offer& offer) {
    return database_.insert(
        "INSERT INTO market_offers (kind, seller, position, price, advertise, sale_time, buyer, horse, meta_type, "
        "meta_id, count) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
        static_cast<int>(offer.kind), offer.seller, offer.position, offer.price, offer.advertised ? 1 : 0,
        offer.saleTime, offer.horseId, offer.lot.metaType, offer.lot.metaId, offer.lot.count);
}

void MarketShops::setBuyer(std::int64_t id, int buyer) {
    database_.run("UPDATE market_offers SET buyer = ? WHERE id = ?", buyer, id);
}

void MarketShops::remove(std::int64_t id) {
    database_.run("DELETE FROM market_offers WHERE id = ?", id);
}

int MarketShops::stock(int owner, int metaType, int metaId) {
    const auto count = database_.first(
        [](Row& row) { return row.nextInt(); },
        "SELECT count FROM market_stock WHERE owner = ? AND meta_type = ? AND meta_id = ?", owner, metaType, metaId);
    return count.value_or(0);
}

// The amount comes from change alone, not from the lot's count. With 5 held, -7 would give -2 and
// is refused, while -5 leaves a row of 0, which stock reports just like no row.
bool MarketShops::changeStock(int owner, const Lot& lot, int change) {
    const int count = stock(owner, lot.metaType, lot.metaId) + change;
    if (count < 0) return false;
    database_.run("INSERT OR REPLACE INTO market_stock (owner, meta_type, meta_id, count) VALUES (?, ?, ?, ?)", owner,
                  lot.metaType, lot.metaId, count);
    return true;
}

}  // namespace tovin::server::market
