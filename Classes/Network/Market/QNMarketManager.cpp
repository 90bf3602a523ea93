/*
 * Removes a shop offer by horse id and guards the lookups by index, answering an index out of
 * range with null or 0.
 */
#include "Network/Market/QNMarketManager.h"

namespace tovin {

void QNMarketManager::removeHorseInShopListByHorseId(std::int64_t horseId) {
    // Removes one offer, the last that matches: horse ids 7, 9, 7 become 7, 9 when 7 is removed.
    horses.shop.removeLastIf([horseId](const Ref<HorseInShop>& offer) { return offer->horseId == horseId; });
}

Ref<HorseInShop> QNMarketManager::getHorseInAdvertisementWithIndex(int index) const {
    return index >= 0 && index < getHorseInAdvertisementCount() ? horses.advertised.entries()[index] : nullptr;
}

int QNMarketManager::getShopUnlockPrice(int shopSize) const {
    return shopSize >= 0 && shopSize < std::ssize(unlockPrices_) ? unlockPrices_[shopSize] : 0;
}

void QNMarketManager::setShopUnlockPrice(int index, int price) {
    if (index >= 0 && index < std::ssize(unlockPrices_)) {
        unlockPrices_[index] = price;
    } else {
        // Appends without leaving a gap: with ten prices, index 15 and index -1 both write to
        // position 10.
        unlockPrices_.push_back(price);
    }
}

}  // namespace tovin
