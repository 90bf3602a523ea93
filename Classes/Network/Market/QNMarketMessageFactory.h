// The requests of the player market: eight for each kind of goods, and those about horses and shop slots.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

// Declares static builders for the player market's requests; each hands back a MessagePtr, and the
// class keeps no state of its own. The same operations recur for horses, fame, farm goods and
// weapons, so a change to one group usually has to be weighed for the other three. The answers are
// decoded in QNMarketMessageHandler, which works out the kind of goods and the operation from the
// subcommand. Many parameters are adjacent ints, so two swapped arguments still compile.
class QNMarketMessageFactory {
public:
    static MessagePtr getHorseInShopMessage(int ownerId);
    static MessagePtr putHorseInShopMessage(std::int64_t horseId, int price, int advertise, int position);
    static MessagePtr advertiseHorseInShopMessage(std::int64_t offerId);
    static MessagePtr buyHorseInShopMessage(std::int64_t marketId);
    // The reply repeats an offset and a limit ahead of its offers, and the handler stores both in
    // the market manager.
    static MessagePtr getHorseInAdvertisementMessage(int offset, int limit);
    // The handler stores the first two numbers of a horse search reply as a level range; for the
    // other kinds it stores them as a point range.
    static MessagePtr searchHorseInMarketMessage(int least, int most, int minPrice, int maxPrice, int offset,
                                                 int limit);
    // Takes the horse's id where the other kinds take a market id. The handler matches this by
    // removing a horse from the shop list by its horse id.
    static MessagePtr removeHorseInShopMessage(std::int64_t horseId);
    static MessagePtr checkHorseInShopMessage(std::int64_t horseId);

    static MessagePtr getFameInShopMessage(int ownerId);
    // Fame is a bare amount, so points stands where farm goods and weapons need a meta type, a
    // meta id and a count.
    static MessagePtr putFameInShopMessage(int points, int price, int advertise, int position);
    static MessagePtr advertiseFameInShopMessage(std::int64_t offerId);
    static MessagePtr buyFameInShopMessage(std::int64_t marketId);
    static MessagePtr getFameInAdvertisementMessage(int offset, int limit);
    static MessagePtr searchFameInMarketMessage(int least, int most, int minPrice, int maxPrice, int offset, int limit);
    static MessagePtr removeFameInShopMessage(std::int64_t marketId);
    static MessagePtr checkFameInShopMessage(std::int64_t marketId);

    static MessagePtr getFarmInShopMessage(int ownerId);
    // Of the four put requests, this is the one that takes an object id besides the meta type,
    // meta id and count.
    static MessagePtr putFarmInShopMessage(int metaType, int metaId, int count, std::int64_t objectId, int price,
                                           int advertise, int position);
    static MessagePtr advertiseFarmInShopMessage(std::int64_t offerId);
    static MessagePtr buyFarmInShopMessage(std::int64_t marketId);
    static MessagePtr getFarmInAdvertisementMessage(int offset, int limit);
    static MessagePtr searchFarmInMarketMessage(int least, int most, int minPrice, int maxPrice, int offset, int limit);
    static MessagePtr removeFarmInShopMessage(std::int64_t marketId);
    static MessagePtr checkFarmInShopMessage(std::int64_t marketId);

    static MessagePtr getWeaponInShopMessage(int ownerId);
    static MessagePtr putWeaponInShopMessage(int metaType, int metaId, int count, int price, int advertise,
                                             int position);
    static MessagePtr advertiseWeaponInShopMessage(std::int64_t offerId);
    static MessagePtr buyWeaponInShopMessage(std::int64_t marketId);
    static MessagePtr getWeaponInAdvertisementMessage(int offset, int limit);
    static MessagePtr searchWeaponInMarketMessage(int least, int most, int minPrice, int maxPrice, int offset,
                                                  int limit);
    static MessagePtr removeWeaponInShopMessage(std::int64_t marketId);
    static MessagePtr checkWeaponInShopMessage(std::int64_t marketId);

    static MessagePtr getHorseAvailableForSaleMessage();
    static MessagePtr sellHorseToSystemMessage(std::int64_t horseId);
    static MessagePtr expandHorseShopSize();
    static MessagePtr getHorseShopExpandPrices();
    static MessagePtr sendHorseAsGift(std::int64_t horseId, int receiverId, std::string_view message);
    static MessagePtr listHorseAsGift();
    static MessagePtr openHorseAsGift(std::int64_t horseId);
};

}  // namespace tovin
