/*
 * Builds the requests that a client sends to the market. Each method picks a kind of goods and an
 * operation, and the shared template turns the pair into a subcommand of the hall command and
 * appends the fields. The methods neither send anything nor check their arguments. The four kinds
 * follow one pattern, apart from which id they send and which goods fields they have.
 */
#include "Network/Market/QNMarketMessageFactory.h"

#include "Network/Market/MarketSubcommand.h"

namespace tovin {

using enum MarketGoodsKind;
using enum MarketSubcommand;

namespace {

// The fields are passed on in the order of the call, so the argument order in the methods below is
// the order in the message.
template <class... Fields>
MessagePtr request(MarketGoodsKind kind, MarketSubcommand operation, const Fields&... fields) {
    // Buying farm goods gives 40 + 5 = 45. Operations end at 15 and kinds lie 20 apart, so two
    // pairs cannot give the same code.
    return makeMessage(MessageCommand::GameHall, marketCode(kind, operation), fields...);
}

}  // namespace

MessagePtr QNMarketMessageFactory::getHorseInShopMessage(int ownerId) {
    return request(Horse, GetShop, ownerId);
}

// The horse id alone names the goods, since the offer has no market id before it is on sale.
MessagePtr QNMarketMessageFactory::putHorseInShopMessage(std::int64_t horseId, int price, int advertise, int position) {
    return request(Horse, PutOnSale, horseId, price, advertise, position);
}

// Advertises an offer that already exists; putHorseInShopMessage has its own advertise field for
// doing so at once.
MessagePtr QNMarketMessageFactory::advertiseHorseInShopMessage(std::int64_t offerId) {
    return request(Horse, Advertise, offerId);
}

MessagePtr QNMarketMessageFactory::buyHorseInShopMessage(std::int64_t marketId) {
    return request(Horse, Buy, marketId);
}

MessagePtr QNMarketMessageFactory::getHorseInAdvertisementMessage(int offset, int limit) {
    return request(Horse, ListAdvertisements, offset, limit);
}

// The two ranges come before the paging values. All six are ints, so swapped arguments would
// compile unnoticed.
MessagePtr QNMarketMessageFactory::searchHorseInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                              int offset, int limit) {
    return request(Horse, Search, least, most, minPrice, maxPrice, offset, limit);
}

// Horses are taken back by horse id, the other kinds by market id. Both are 64-bit, so the
// compiler does not catch a mix-up.
MessagePtr QNMarketMessageFactory::removeHorseInShopMessage(std::int64_t horseId) {
    return request(Horse, TakeBack, horseId);
}

// Goes by horse id as well, unlike the checks for the other kinds.
MessagePtr QNMarketMessageFactory::checkHorseInShopMessage(std::int64_t horseId) {
    return request(Horse, CheckSold, horseId);
}

// The kind shifts the code: 20 + 1 = 21, where the horse request has 1.
MessagePtr QNMarketMessageFactory::getFameInShopMessage(int ownerId) {
    return request(Fame, GetShop, ownerId);
}

// The number of points stands where a horse offer has its horse id.
MessagePtr QNMarketMessageFactory::putFameInShopMessage(int points, int price, int advertise, int position) {
    return request(Fame, PutOnSale, points, price, advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseFameInShopMessage(std::int64_t offerId) {
    return request(Fame, Advertise, offerId);
}

MessagePtr QNMarketMessageFactory::buyFameInShopMessage(std::int64_t marketId) {
    return request(Fame, Buy, marketId);
}

MessagePtr QNMarketMessageFactory::getFameInAdvertisementMessage(int offset, int limit) {
    return request(Fame, ListAdvertisements, offset, limit);
}

// Has the same six fields as the horse search; only the code tells them apart, 28 against 8.
MessagePtr QNMarketMessageFactory::searchFameInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                             int offset, int limit) {
    return request(Fame, Search, least, most, minPrice, maxPrice, offset, limit);
}

// Fame points have no id, so the market id names the offer.
MessagePtr QNMarketMessageFactory::removeFameInShopMessage(std::int64_t marketId) {
    return request(Fame, TakeBack, marketId);
}

MessagePtr QNMarketMessageFactory::checkFameInShopMessage(std::int64_t marketId) {
    return request(Fame, CheckSold, marketId);
}

MessagePtr QNMarketMessageFactory::getFarmInShopMessage(int ownerId) {
    return request(Farm, GetShop, ownerId);
}

// Type, id and count describe the goods, and the object id goes between the count and the price.
// FarmInShop reads its goods fields in this same order.
MessagePtr QNMarketMessageFactory::putFarmInShopMessage(int metaType, int metaId, int count, std::int64_t objectId,
                                                        int price, int advertise, int position) {
    return request(Farm, PutOnSale, metaType, metaId, count, objectId, price, advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseFarmInShopMessage(std::int64_t offerId) {
    return request(Farm, Advertise, offerId);
}

MessagePtr QNMarketMessageFactory::buyFarmInShopMessage(std::int64_t marketId) {
    return request(Farm, Buy, marketId);
}

// The paging values are the only fields, so a next page differs from the last one just in its
// offset.
MessagePtr QNMarketMessageFactory::getFarmInAdvertisementMessage(int offset, int limit) {
    return request(Farm, ListAdvertisements, offset, limit);
}

MessagePtr QNMarketMessageFactory::searchFarmInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                             int offset, int limit) {
    return request(Farm, Search, least, most, minPrice, maxPrice, offset, limit);
}

// Needs the offer's market id; the object id given when it was put on sale is not used here.
MessagePtr QNMarketMessageFactory::removeFarmInShopMessage(std::int64_t marketId) {
    return request(Farm, TakeBack, marketId);
}

MessagePtr QNMarketMessageFactory::checkFarmInShopMessage(std::int64_t marketId) {
    return request(Farm, CheckSold, marketId);
}

MessagePtr QNMarketMessageFactory::getWeaponInShopMessage(int ownerId) {
    return request(Weapon, GetShop, ownerId);
}

// Without the object id that farm goods send, in line with WeaponInShop, whose record has none.
// Price therefore follows the count directly.
MessagePtr QNMarketMessageFactory::putWeaponInShopMessage(int metaType, int metaId, int count, int price, int advertise,
                                                          int position) {
    return request(Weapon, PutOnSale, metaType, metaId, count, price, advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseWeaponInShopMessage(std::int64_t offerId) {
    return request(Weapon, Advertise, offerId);
}

MessagePtr QNMarketMessageFactory::buyWeaponInShopMessage(std::int64_t marketId) {
    return request(Weapon, Buy, marketId);
}

MessagePtr QNMarketMessageFactory::getWeaponInAdvertisementMessage(int offset, int limit) {
    return request(Weapon, ListAdvertisements, offset, limit);
}

// Its code is 60 + 8 = 68.
MessagePtr QNMarketMessageFactory::searchWeaponInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                               int offset, int limit) {
    return request(Weapon, Search, least, most, minPrice, maxPrice, offset, limit);
}

MessagePtr QNMarketMessageFactory::removeWeaponInShopMessage(std::int64_t marketId) {
    return request(Weapon, TakeBack, marketId);
}

// Gives 60 + 12 = 72, the highest code built here.
MessagePtr QNMarketMessageFactory::checkWeaponInShopMessage(std::int64_t marketId) {
    return request(Weapon, CheckSold, marketId);
}

// From here on the operations exist for horses only, and as that kind is 0 the code equals the
// operation, here 2.
MessagePtr QNMarketMessageFactory::getHorseAvailableForSaleMessage() {
    return request(Horse, AvailableForSale);
}

// Carries no price, so the caller cannot name one.
MessagePtr QNMarketMessageFactory::sellHorseToSystemMessage(std::int64_t horseId) {
    return request(Horse, SellToSystem, horseId);
}

// Sends neither the present size nor a price.
MessagePtr QNMarketMessageFactory::expandHorseShopSize() {
    return request(Horse, ExpandShop);
}

MessagePtr QNMarketMessageFactory::getHorseShopExpandPrices() {
    return request(Horse, ExpandPrices);
}

// The message has the receiver before the horse, the reverse of the parameters. Changing one order
// to match the other would swap the two ids in the message or at the callers.
MessagePtr QNMarketMessageFactory::sendHorseAsGift(std::int64_t horseId, int receiverId, std::string_view message) {
    return request(Horse, SendGift, receiverId, horseId, message);
}

MessagePtr QNMarketMessageFactory::listHorseAsGift() {
    return request(Horse, ListGifts);
}

// Takes the horse id, which is also the key of getHorseAsGift in QNMarketManager, and not the gift
// id.
MessagePtr QNMarketMessageFactory::openHorseAsGift(std::int64_t horseId) {
    return request(Horse, OpenGift, horseId);
}

}  // namespace tovin
