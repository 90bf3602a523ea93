#include "Network/Market/QNMarketMessageFactory.h"

#include "Network/Market/MarketSubcommand.h"

namespace tovin {

using enum MarketGoodsKind;
using enum MarketSubcommand;

MessagePtr QNMarketMessageFactory::getHorseInShopMessage(int ownerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, GetShop), ownerId);
}

MessagePtr QNMarketMessageFactory::putHorseInShopMessage(std::int64_t horseId, int price, int advertise, int position) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, PutOnSale), horseId, price, advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseHorseInShopMessage(std::int64_t offerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, Advertise), offerId);
}

MessagePtr QNMarketMessageFactory::buyHorseInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, Buy), marketId);
}

MessagePtr QNMarketMessageFactory::getHorseInAdvertisementMessage(int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, ListAdvertisements), offset, limit);
}

MessagePtr QNMarketMessageFactory::searchHorseInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                              int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, Search), least, most, minPrice, maxPrice, offset,
                       limit);
}

MessagePtr QNMarketMessageFactory::removeHorseInShopMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, TakeBack), horseId);
}

MessagePtr QNMarketMessageFactory::checkHorseInShopMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Horse, CheckSold), horseId);
}

MessagePtr QNMarketMessageFactory::getFameInShopMessage(int ownerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, GetShop), ownerId);
}

MessagePtr QNMarketMessageFactory::putFameInShopMessage(int points, int price, int advertise, int position) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, PutOnSale), points, price, advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseFameInShopMessage(std::int64_t offerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, Advertise), offerId);
}

MessagePtr QNMarketMessageFactory::buyFameInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, Buy), marketId);
}

MessagePtr QNMarketMessageFactory::getFameInAdvertisementMessage(int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, ListAdvertisements), offset, limit);
}

MessagePtr QNMarketMessageFactory::searchFameInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                             int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, Search), least, most, minPrice, maxPrice, offset,
                       limit);
}

MessagePtr QNMarketMessageFactory::removeFameInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, TakeBack), marketId);
}

MessagePtr QNMarketMessageFactory::checkFameInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Fame, CheckSold), marketId);
}

MessagePtr QNMarketMessageFactory::getFarmInShopMessage(int ownerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, GetShop), ownerId);
}

MessagePtr QNMarketMessageFactory::putFarmInShopMessage(int metaType, int metaId, int count, std::int64_t objectId,
                                                        int price, int advertise, int position) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, PutOnSale), metaType, metaId, count, objectId, price,
                       advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseFarmInShopMessage(std::int64_t offerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, Advertise), offerId);
}

MessagePtr QNMarketMessageFactory::buyFarmInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, Buy), marketId);
}

MessagePtr QNMarketMessageFactory::getFarmInAdvertisementMessage(int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, ListAdvertisements), offset, limit);
}

MessagePtr QNMarketMessageFactory::searchFarmInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                             int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, Search), least, most, minPrice, maxPrice, offset,
                       limit);
}

MessagePtr QNMarketMessageFactory::removeFarmInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, TakeBack), marketId);
}

MessagePtr QNMarketMessageFactory::checkFarmInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Farm, CheckSold), marketId);
}

MessagePtr QNMarketMessageFactory::getWeaponInShopMessage(int ownerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, GetShop), ownerId);
}

MessagePtr QNMarketMessageFactory::putWeaponInShopMessage(int metaType, int metaId, int count, int price, int advertise,
                                                          int position) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, PutOnSale), metaType, metaId, count, price,
                       advertise, position);
}

MessagePtr QNMarketMessageFactory::advertiseWeaponInShopMessage(std::int64_t offerId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, Advertise), offerId);
}

MessagePtr QNMarketMessageFactory::buyWeaponInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, Buy), marketId);
}

MessagePtr QNMarketMessageFactory::getWeaponInAdvertisementMessage(int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, ListAdvertisements), offset, limit);
}

MessagePtr QNMarketMessageFactory::searchWeaponInMarketMessage(int least, int most, int minPrice, int maxPrice,
                                                               int offset, int limit) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, Search), least, most, minPrice, maxPrice, offset,
                       limit);
}

MessagePtr QNMarketMessageFactory::removeWeaponInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, TakeBack), marketId);
}

MessagePtr QNMarketMessageFactory::checkWeaponInShopMessage(std::int64_t marketId) {
    return makeMessage(MessageCommand::GameHall, marketCode(Weapon, CheckSold), marketId);
}

MessagePtr QNMarketMessageFactory::getHorseAvailableForSaleMessage() {
    return makeMessage(MessageCommand::GameHall, AvailableForSale);
}

MessagePtr QNMarketMessageFactory::sellHorseToSystemMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, SellToSystem, horseId);
}

MessagePtr QNMarketMessageFactory::expandHorseShopSize() {
    return makeMessage(MessageCommand::GameHall, ExpandShop);
}

MessagePtr QNMarketMessageFactory::getHorseShopExpandPrices() {
    return makeMessage(MessageCommand::GameHall, ExpandPrices);
}

MessagePtr QNMarketMessageFactory::sendHorseAsGift(std::int64_t horseId, int receiverId, std::string_view message) {
    return makeMessage(MessageCommand::GameHall, SendGift, receiverId, horseId, message);
}

MessagePtr QNMarketMessageFactory::listHorseAsGift() {
    return makeMessage(MessageCommand::GameHall, ListGifts);
}

MessagePtr QNMarketMessageFactory::openHorseAsGift(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, OpenGift, horseId);
}

}  // namespace tovin
