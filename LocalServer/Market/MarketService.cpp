/*
 * Runs the player market for horses, fame, farm goods and weapons, with one set of handlers
 * registered once per kind. Putting goods on sale takes them from the seller, except a horse,
 * which keeps its owner until it is sold. A purchase pays the house and marks the offer sold; the
 * seller's check then collects the price and removes the offer. Computer players keep a few shops
 * stocked and, on a shared timer, buy what players have left unsold.
 */
#include "LocalServer/Market/MarketService.h"

#include <set>

#include "LocalServer/Farm/FarmWorkRules.h"
#include "LocalServer/Farm/FarmWorkService.h"
#include "LocalServer/Records.h"
#include "LocalServer/Shop/StableService.h"

namespace tovin::server {
namespace {

using market::Kind;
using market::Lot;
using market::Operation;

// The player's fame points, which the market pushes whenever they change.
constexpr int kFamePointPush = 400001;
// The state of an offer as writeOffer sends it.
constexpr int kUnsold = 1;
constexpr int kSold = 2;
// What the computer players' shops are filled with: fame, crops, seeds and weapons of the farm's own catalogue, so
// that a buyer's farm knows what it gets.
std::vector<Lot> computerLots() {
    // Gives nine lots: one of fame, a crop and a seed for each of three catalogue entries, and two
    // weapons. The catalogue must hold at least three seeds and two recipes for the calls to first
    // below.
    std::vector<Lot> lots{{market::kFameType, 0, market::lotSize(Kind::Fame)}};
    for (const farm::SeedMeta& seed : farm::seeds().first(3)) {
        lots.push_back({market::kCropType, seed.metaId, market::lotSize(Kind::Farm)});
        lots.push_back({market::kSeedType, seed.metaId, market::lotSize(Kind::Farm)});
    }
    for (const farm::Recipe& recipe : farm::recipes().first(2)) {
        lots.push_back({recipe.metaType, recipe.metaId, market::lotSize(Kind::Weapon)});
    }
    return lots;
}
// Only the first four computer players keep shops; buyers are picked from all of them.
constexpr int kComputerShops = 4;

constexpr Text kSlotTaken{"That slot is not free.", "Ô này không còn trống.", "该货位已被占用。",
                          "Dieser Platz ist nicht frei."};
constexpr Text kBadPrice{"That price is not allowed.", "Giá này không hợp lệ.", "该价格无效。",
                         "Dieser Preis ist nicht erlaubt."};
constexpr Text kNoGoods{"You do not have those goods.", "Bạn không có món hàng này.", "你没有这些货物。",
                        "Diese Waren hast du nicht."};
constexpr Text kGone{"That offer is no longer there.", "Món hàng này không còn nữa.", "该商品已不存在。",
                     "Dieses Angebot gibt es nicht mehr."};
constexpr Text kStorehouseFull{"Your storehouse has no room for that.", "Nhà kho của bạn không còn chỗ.",
                               "你的仓库放不下了。", "Dein Lager hat dafür keinen Platz."};
constexpr Text kShopFull{"Your shop has all its slots.", "Cửa hàng của bạn đã mở hết ô.", "你的商店货位已全部解锁。",
                         "Dein Laden hat schon alle Plätze."};

// Null when the horse does not exist, which the price rules treat as having no fair price.
const Breed* breedOf(Horses& horses, std::int64_t horseId) {
    const auto horse = horses.find(horseId);
    return horse ? findBreed(horse->breed) : nullptr;
}

}  // namespace

MarketService::MarketService(Hub& hub, FarmService& farms)
    : Service(hub), farms_(farms), shops_(hub.database), random_(hub.random.fork()) {
    // Expanding is registered once, outside this loop, because all kinds share one shop size.
    for (const Kind kind : market::kKinds) addRoutes(kind);
    hub.router.add(Command::Hall, market::ShopCode::Expand, this, &MarketService::expand);
    hub.router.add(Command::Hall, market::ShopCode::ExpandPrices, [](Client& client, Message&) {
        Message reply(Command::Hall, market::ShopCode::ExpandPrices);
        writeList(reply, market::unlockPrices(), [](Message& message, int price) { message.writeInt(price); });
        client.send(reply);
    });
    stockComputerShops();
}

void MarketService::addRoutes(Kind kind) {
    // The kind's number is added to the operation's: buying is 5 for horses, 25 for fame, 45 for
    // farm goods and 65 for weapons.
    const auto route = [&](Operation operation, Router::Handler handler) {
        hub_.router.add(Command::Hall, market::code(kind, operation), std::move(handler));
    };
    // Each handler reads its fields and refuses a request that is cut off before it acts.
    const auto withId = [this, kind](void (MarketService::*act)(Client&, Kind, std::int64_t)) {
        return [this, kind, act](Client& client, Message& request) {
            const std::int64_t id = request.readLong();
            if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
            (this->*act)(client, kind, id);
        };
    };
    route(Operation::GetShop, [this, kind](Client& client, Message& request) {
        const int owner = request.readInt();
        if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
        sendShop(client, kind, owner);
    });
    route(Operation::ListAdvertisements, [this, kind](Client& client, Message& request) {
        const int offset = request.readInt();
        const int limit = request.readInt();
        if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
        sendAdvertisements(client, kind, offset, limit);
    });
    route(Operation::PutOnSale, [this, kind](Client& client, Message& request) { putOnSale(client, kind, request); });
    route(Operation::Buy, withId(&MarketService::buy));
    // For a horse, the id in these two requests is the horse's own, while buying always names the
    // offer; ownOffer makes the difference.
    route(Operation::TakeBack, withId(&MarketService::takeBack));
    route(Operation::Check, withId(&MarketService::check));
}

// Keeps the same fields in the same order whatever is found: an unknown seller, or a buyer not
// there yet, is written as avatar 0 and an empty name. The part that depends on the kind comes
// last.
void MarketService::writeOffer(Message& message, const Offer& offer) {
    const auto seller = hub_.accounts.find(offer.seller);
    const auto buyer = offer.isSold() ? hub_.accounts.find(offer.buyer) : std::nullopt;
    const std::int64_t offSale = 0;
    message.write(offer.id, offer.saleTime, offSale, offer.price, offer.seller, seller ? seller->avatar : 0,
                  seller ? seller->name : "");
    message.write(offer.buyer, buyer ? buyer->avatar : 0, buyer ? buyer->name : "");
    message.write(std::int64_t{offer.advertised ? 1 : 0}, offer.position, offer.isSold() ? kSold : kUnsold);
    switch (offer.kind) {
        case Kind::Horse: {
            const auto horse = hub_.horses.find(offer.horseId);
            // If the horse is gone, a blank one with the same id fills its fields, so the offers
            // after it in a list still read correctly.
            writeHorse(message, horse ? *horse : Horse{.id = offer.horseId});
            break;
        }
        case Kind::Fame: message.writeInt(offer.lot.count); break;
        // Farm goods carry one spare number that weapons do not; putOnSale reads one in the same
        // place.
        case Kind::Farm: message.write(offer.lot.metaType, offer.lot.metaId, offer.lot.count, kSpareLong); break;
        case Kind::Weapon: message.write(offer.lot.metaType, offer.lot.metaId, offer.lot.count); break;
    }
}

// Only the horses' reply carries the size of the shop, which all kinds share.
void MarketService::sendShop(Client& client, Kind kind, int owner) {
    Message reply(Command::Hall, market::code(kind, Operation::GetShop));
    reply.writeInt(owner);
    if (kind == Kind::Horse) reply.writeInt(shops_.shopSize(owner));
    writeList(reply, shops_.shopOf(owner, kind),
              [this](Message& message, const Offer& offer) { writeOffer(message, offer); });
    client.send(reply);
    // An owner who opens their own fame shop is also told how many points they have left to sell.
    if (kind == Kind::Fame && owner == client.userId()) sendPossessions(owner, Kind::Fame);
}

void MarketService::sendAdvertisements(Client& client, Kind kind, int offset, int limit) {
    // The reply repeats the corrected values, not those asked for: offset -5 and limit 500 come
    // back as 0 and 100.
    offset = std::max(offset, 0);
    limit = std::clamp(limit, 0, market::kMostAdvertisements);
    Message reply(Command::Hall, market::code(kind, Operation::ListAdvertisements));
    reply.write(offset, limit);
    writeList(reply, shops_.advertised(kind, offset, limit),
              [this](Message& message, const Offer& offer) { writeOffer(message, offer); });
    client.send(reply);
}

// Reads the offer, checks its goods, slot and price, and only then takes the goods, so a refusal
// at any of these checks leaves the seller's possessions untouched.
void MarketService::putOnSale(Client& client, Kind kind, Message& request) {
    Offer offer{.kind = kind, .seller = client.userId()};
    if (kind == Kind::Horse) {
        offer.horseId = request.readLong();
    } else {
        // A fame request carries no type or id and starts with the count.
        offer.lot.metaType = kind == Kind::Fame ? market::kFameType : request.readInt();
        if (kind != Kind::Fame) offer.lot.metaId = request.readInt();
        offer.lot.count = request.readInt();
        // The spare number is dropped, but it must be read, or the price would be taken from the
        // wrong place.
        if (kind == Kind::Farm) request.readLong();
    }
    offer.price = request.readInt();
    offer.advertised = request.readInt() != 0;
    offer.position = request.readInt();
    offer.saleTime = wallTimeIn<std::chrono::milliseconds>();
    const Code answer = market::code(kind, Operation::PutOnSale);
    // One check after the last read covers every field above, since nothing has acted on them yet.
    if (request.isCutOff()) return client.refuse(refusal::kBadRequest, Command::Hall, answer);
    // The exact count also protects the subtraction in takeGoods, where a count of -10 would add
    // ten instead of taking them.
    const bool horseOk = kind == Kind::Horse || market::isLotOf(kind, offer.lot);
    if (!horseOk) return client.refuse(kNoGoods, Command::Hall, answer);
    // Positions run from 0 to the shop size less one, so 0 to 4 for five slots. The kind is not
    // asked about, because offers of all kinds share the slots.
    if (offer.position < 0 || offer.position >= shops_.shopSize(offer.seller) ||
        shops_.isSlotTaken(offer.seller, offer.position)) {
        return client.refuse(kSlotTaken, Command::Hall, answer);
    }
    // A horse that cannot be found gets no breed and is refused for its price, before takeGoods
    // looks at its owner.
    const Breed* breed = kind == Kind::Horse ? breedOf(hub_.horses, offer.horseId) : nullptr;
    if (!market::isFairPrice(kind, offer.price, breed)) return client.refuse(kBadPrice, Command::Hall, answer);
    bool taken = false;
    // The goods leave the seller and the offer appears together or not at all. The new id is
    // needed by the reply below.
    hub_.database.atomically([&] {
        taken = takeGoods(offer.seller, offer);
        if (taken) offer.id = shops_.add(offer);
    });
    if (!taken) return client.refuse(kNoGoods, Command::Hall, answer);
    Message reply(Command::Hall, answer);
    reply.writeBool(true);
    writeOffer(reply, offer);
    client.send(reply);
    sendPossessions(offer.seller, kind);
    wakeComputers();
}

// Seeds and crops share their catalogue entry; a weapon is known by its recipe.
bool MarketService::isFarmGoods(const Lot& lot) {
    if (lot.metaType == market::kSeedType || lot.metaType == market::kCropType) return farm::findSeed(lot.metaId);
    // The recipe id and the weapon type must belong together; a known recipe with another weapon's
    // type is turned down.
    const farm::Recipe* recipe = farm::findRecipe(lot.metaId);
    return recipe && recipe->metaType == lot.metaType;
}

// Gives a reference into the farm itself, so callers change the real count. Every type but seeds
// counts as a crop here, so fame and weapons must be sorted out before the call.
int& MarketService::farmCount(int owner, const Lot& lot) {
    farm::Farm& farm = farms_.farmOf(owner);
    if (lot.metaType == market::kSeedType) return farm.seeds[lot.metaId];
    return farm.crops[lot.metaId];
}

bool MarketService::hasRoomFor(int buyer, const Offer& offer) {
    // Only seeds and crops fill the storehouse. Goods missing from the catalogue are refused as
    // though there were no room.
    if (offer.kind == Kind::Horse || offer.kind == Kind::Fame) return true;
    if (!isFarmGoods(offer.lot)) return false;
    if (offer.kind == Kind::Weapon) return true;
    const farm::Farm& farm = farms_.farmOf(buyer);
    // With room for 100, a farm holding 90 can take a lot of ten, and one holding 91 cannot.
    return farm::stored(farm) + offer.lot.count <= farm::capacityOf(farm);
}

bool MarketService::takeGoods(int seller, const Offer& offer) {
    // Fame and weapons are held in the market's own stock, which the battle uses too.
    if (offer.kind == Kind::Fame) return shops_.changeStock(seller, offer.lot, -offer.lot.count);
    if (offer.kind == Kind::Weapon)
        return isFarmGoods(offer.lot) && shops_.changeStock(seller, offer.lot, -offer.lot.count);
    if (offer.kind != Kind::Horse) {
        if (!isFarmGoods(offer.lot)) return false;
        // It is the whole lot or nothing: with nine seeds, the count stays at nine and the answer
        // is false.
        int& held = farmCount(seller, offer.lot);
        const bool enough = held >= offer.lot.count;
        if (enough) held -= offer.lot.count;
        return enough;
    }
    const auto horse = hub_.horses.find(offer.horseId);
    const Breed* breed = horse ? findBreed(horse->breed) : nullptr;
    // The horse must be the seller's own, of a known breed and at least of the gift level.
    if (!horse || horse->owner != seller || !breed || breed->level < StableService::kGiftLevel) return false;
    // A horse on sale stays its seller's, but races for nobody.
    hub_.database.run("UPDATE horses SET slot = NULL WHERE id = ?", offer.horseId);
    // Since a horse on sale still belongs to its seller, the owner check above would let it be
    // offered twice; an existing offer of it stops that here.
    return shops_.findHorse(seller, offer.horseId) == std::nullopt;
}

// The reverse of takeGoods, for a buyer or for a seller taking goods back. It does not look at the
// room in the storehouse, which is why buy asks hasRoomFor first.
void MarketService::giveGoods(int owner, const Offer& offer) {
    if (offer.kind == Kind::Horse) {
        hub_.database.run("UPDATE horses SET owner = ?, slot = NULL WHERE id = ?", owner, offer.horseId);
    } else if (offer.kind == Kind::Fame || offer.kind == Kind::Weapon) {
        shops_.changeStock(owner, offer.lot, offer.lot.count);
    } else if (isFarmGoods(offer.lot)) {
        farmCount(owner, offer.lot) += offer.lot.count;
    }
}

// A horse that its seller has since sold to the house or given away can no longer be bought.
bool MarketService::isStillThere(const Offer& offer) {
    // Other goods left the seller when the offer was made, so the offer stands for them by itself.
    if (offer.kind != Kind::Horse) return true;
    const auto horse = hub_.horses.find(offer.horseId);
    return horse && horse->owner == offer.seller;
}

// Brings the owner's client up to date after a trade, if it is connected. Except for fame, it
// routes a request as if the client had asked, so the service that owns the data writes the reply.
void MarketService::sendPossessions(int owner, Kind kind) {
    Client* client = hub_.clients.find(owner);
    if (!client) return;
    if (kind == Kind::Horse) {
        hub_.router.route(*client, *makeMessage(Command::Hall, HorseCode::Owned));
    } else if (kind == Kind::Fame) {
        client->send(Command::Hall, kFamePointPush, owner, shops_.stock(owner, market::kFameType, 0));
    } else if (kind == Kind::Farm) {
        hub_.router.route(*client, *makeMessage(Command::Hall, FarmCode::Crops, owner));
    } else {
        hub_.router.route(*client, *makeMessage(Command::Hall, WorkCode::Products));
    }
}

void MarketService::buy(Client& client, Kind kind, std::int64_t marketId) {
    const Code answer = market::code(kind, Operation::Buy);
    const auto offer = shops_.find(marketId);
    // The offer must be of the kind that the request was sent for, because the later steps rely on
    // that kind. A player's own offer is refused like one that is gone.
    if (!offer || offer->kind != kind || offer->isSold() || offer->seller == client.userId()) {
        return client.refuse(kGone, Command::Hall, answer);
    }
    if (!isStillThere(*offer)) {
        // An offer whose horse has left the seller is cleared away when somebody tries to buy it.
        shops_.remove(offer->id);
        return client.refuse(kGone, Command::Hall, answer);
    }
    if (!hasRoomFor(client.userId(), *offer)) return client.refuse(kStorehouseFull, Command::Hall, answer);
    // The house keeps the price until the seller collects it with check. Marking the offer sold
    // and handing over the goods are passed in, so that they go with the payment.
    const bool paid = hub_.bank.transfer(client.userId(), kHouse, offer->price, "market purchase", [&] {
        shops_.setBuyer(offer->id, client.userId());
        giveGoods(client.userId(), *offer);
    });
    if (!paid) return client.refuse(refusal::kNotEnoughKen, Command::Hall, answer);
    client.send(Command::Hall, answer, true);
    sendPossessions(client.userId(), kind);
    // The next pass of the computer players collects the price and fills the slot again.
    if (hub_.isComputer(offer->seller)) wakeComputers();
}

// A horse is known by its own id, other goods by the offer's.
std::optional<market::Offer> MarketService::ownOffer(const Client& client, Kind kind, std::int64_t id) {
    const auto offer = kind == Kind::Horse ? shops_.findHorse(client.userId(), id) : shops_.find(id);
    // Somebody else's offer, or one of another kind, looks the same to the caller as none.
    if (!offer || offer->kind != kind || offer->seller != client.userId()) return std::nullopt;
    return offer;
}

void MarketService::takeBack(Client& client, Kind kind, std::int64_t id) {
    const auto offer = ownOffer(client, kind, id);
    // A sold offer stays where it is, because the seller's price is still to be collected through
    // it. The client gets an answer either way, 1 for returned and 0 for not.
    const bool back = offer && !offer->isSold();
    if (back) {
        hub_.database.atomically([&] {
            // A horse never changed owner, so removing its offer is enough; it comes back without
            // a slot.
            if (offer->kind != Kind::Horse) giveGoods(client.userId(), *offer);
            shops_.remove(offer->id);
        });
    }
    client.send(Command::Hall, market::code(kind, Operation::TakeBack), back ? 1 : 0, id);
    if (back) sendPossessions(client.userId(), kind);
}

void MarketService::check(Client& client, Kind kind, std::int64_t id) {
    const auto offer = ownOffer(client, kind, id);
    if (!offer || !offer->isSold()) return client.refuse(kGone);
    // Paying and removing the offer go together, so one sale cannot be collected twice. The seller
    // gets the full price: 300 KEN paid by the buyer arrive as 300.
    hub_.bank.transfer(kHouse, client.userId(), offer->price, "market sale", [&] { shops_.remove(offer->id); });
    client.send(Command::Hall, market::code(kind, Operation::Check));
}

void MarketService::expand(Client& client) {
    const int size = shops_.shopSize(client.userId());
    const auto price = market::unlockPrice(size);
    if (!price) return client.refuse(kShopFull);
    // The price depends on the size before the purchase: a shop of five pays 6,000 KEN and then
    // has six slots.
    const bool paid = hub_.bank.transfer(client.userId(), kHouse, *price, "market slot",
                                         [&] { shops_.setShopSize(client.userId(), size + 1); });
    if (!paid) return client.refuse(refusal::kNotEnoughKen);
    client.send(Command::Hall, market::ShopCode::Expand, size + 1);
}

// Does for the computer players what check and putOnSale do for people: it collects the price of
// sold offers, then fills the empty slots.
void MarketService::stockComputerShops() {
    const auto computers =
        std::span(hub_.computerPlayers).first(std::min<std::size_t>(kComputerShops, hub_.computerPlayers.size()));
    for (const int computer : computers) {
        for (const Offer& offer : shops_.shopOf(computer)) {
            // Goods that the farm no longer knows are taken off the shelf, to be replaced.
            const bool known = offer.kind == Kind::Fame || isFarmGoods(offer.lot);
            if (!offer.isSold() && !known) shops_.remove(offer.id);
            if (!offer.isSold()) continue;
            hub_.bank.transfer(kHouse, computer, offer.price, "market sale", [&] { shops_.remove(offer.id); });
        }
        // Runs after the removals above, so slots emptied there are filled in the same pass.
        for (int position = 0; position < market::kFirstShopSize; ++position) {
            if (!shops_.isSlotTaken(computer, position)) fillComputerSlot(computer, position);
        }
    }
}

void MarketService::fillComputerSlot(int computer, int position) {
    static const std::vector<Lot> lots = computerLots();
    const Lot& lot = random_.pick(lots);
    // The kind follows from the type number: 0 is fame, 101 and above are weapons, and the seeds
    // and crops between them, 6 and 7, are farm goods.
    const Kind kind = lot.metaType == market::kFameType          ? Kind::Fame
                      : lot.metaType >= market::kFirstWeaponType ? Kind::Weapon
                                                                 : Kind::Farm;
    // The goods are not taken from anywhere; the offer alone creates them. Prices move in steps of
    // 50, so a draw of 7 gives 350 KEN.
    const Offer offer{.kind = kind,
                      .seller = computer,
                      .position = position,
                      .price = random_.between(2, 12) * 50,
                      .advertised = true,
                      .saleTime = wallTimeIn<std::chrono::milliseconds>(),
                      .lot = lot};
    shops_.add(offer);
}

// Each pass buys at most one offer of each player, the oldest that is worth its price.
void MarketService::runComputers() {
    // Collects and refills first, so a computer shop that has sold something is ready again before
    // any buying.
    stockComputerShops();
    const std::int64_t now = wallTimeIn<std::chrono::milliseconds>();
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(kComputerPatience).count();
    bool waiting = false;
    std::set<int> served;
    for (const Offer& offer : shops_.unsold()) {
        // Computer players do not buy from each other's shops, and a seller who has sold something
        // in this pass is passed over.
        if (hub_.isComputer(offer.seller) || served.contains(offer.seller)) continue;
        const Breed* breed = offer.kind == Kind::Horse ? breedOf(hub_.horses, offer.horseId) : nullptr;
        // Offers priced too high, or whose horse is gone, are skipped without setting `waiting`,
        // so they do not keep the timer running.
        if (offer.price > market::worthToComputers(offer.kind, breed) || !isStillThere(offer)) continue;
        // Offers made while a pass was already pending are younger than the patience when it runs.
        // They ask for another pass rather than being bought early.
        if (now - offer.saleTime < patience) {
            waiting = true;
            continue;
        }
        served.insert(offer.seller);
        const int buyer = random_.pick(hub_.computerPlayers);
        // The house tops up a computer player that is short, as at the tables.
        const Ken balance = hub_.bank.balance(buyer);
        // A buyer with 200 KEN facing a price of 500 is given exactly the missing 300.
        if (balance < offer.price) hub_.bank.transfer(kHouse, buyer, offer.price - balance, "top-up");
        hub_.bank.transfer(buyer, kHouse, offer.price, "market purchase", [&] {
            shops_.setBuyer(offer.id, buyer);
            // Only a horse needs a new owner; fame, farm goods and weapons bought by a computer
            // player are added to no stock. The seller still collects the price with check.
            if (offer.kind == Kind::Horse) giveGoods(buyer, offer);
        });
    }
    if (waiting) wakeComputers();
}

void MarketService::wakeComputers() {
    // At most one pass is pending, and offers made meanwhile share it. Without computer players
    // there would be nobody to pick as a buyer.
    if (hub_.computerPlayers.empty() || computers_.isPending()) return;
    computers_ = hub_.timers.after(kComputerPatience, [this] { runComputers(); });
}

}  // namespace tovin::server
