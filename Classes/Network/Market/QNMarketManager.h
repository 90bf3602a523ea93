// The client's copy of the market. Only replies change it: it is kept at a logout.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Market/MarketHorses.h"
#include "Network/Market/MarketList.h"

namespace tovin {

// The methods for lists forward to MarketList, so its rules for keys, updates and pruning hold
// throughout. The lists are independent of one another: an offer can be in the shop, advertised
// and found lists at once, and removing it from one leaves it in the others.
class QNMarketManager : public Manager<QNMarketManager> {
public:
    // Public, so callers may work on a list directly or through the methods below; both ways
    // change the same entries.
    MarketLists<HorseInShop> horses;
    MarketLists<FameInShop> fame;
    MarketLists<FarmInShop> farmGoods;
    // An update to a listed weapon keeps its object id, unlike an update to farm goods, which
    // replaces it.
    MarketLists<WeaponInShop> weapons;

    // Refers to the live list, so a loop over it must not add or remove gifts on the way.
    const List<HorseAsGift>& getHorseAsGiftList() const { return gifts_.entries(); }
    // The key is the horse id, not getGiftId(). An unknown key gives null.
    Ref<HorseAsGift> getHorseAsGift(std::int64_t key) const { return gifts_.find(key); }
    // For a horse id already listed, the data goes into the old object and the passed one is not
    // stored. Later changes to the passed object then have no effect on the list.
    void addHorseAsGiftList(const Ref<HorseAsGift>& entry) { gifts_.add(entry); }
    void removeHorseAsGiftList(std::int64_t key) { gifts_.remove(key); }
    void clearHorseAsGiftList() { gifts_.clear(); }
    // The list ends up with just the gifts that came, but in its own order: holding 4, 7 and
    // receiving 9, 7 gives 7, 9, where 7 is still the old object. An empty list removes
    // everything.
    void syncHorseAsGiftList(const List<HorseAsGift>& list) { gifts_.sync(list); }

    const List<HorseForSale>& getHorseForSaleList() const { return forSale_.entries(); }
    // Goes by horse id, since a horse for sale has no market id yet.
    Ref<HorseForSale> getHorseForSale(std::int64_t key) const { return forSale_.find(key); }
    void addHorseForSaleList(const Ref<HorseForSale>& entry) { forSale_.add(entry); }
    void removeHorseForSaleList(std::int64_t key) { forSale_.remove(key); }
    void clearHorseForSaleList() { forSale_.clear(); }
    // The list must hold no null, as its entries are asked for their keys.
    void syncHorseForSaleList(const List<HorseForSale>& list) { forSale_.sync(list); }

    // Offers that are already known keep their place through updates and new ones go to the end,
    // so the order is not sorted by slot or price.
    const List<HorseInShop>& gethorseInShopList() const { return horses.shop.entries(); }
    // With one argument the lookup goes by market id; with two it goes by seller and slot.
    Ref<HorseInShop> getHorseInShop(std::int64_t key) const { return horses.shop.find(key); }
    // Gives the first offer that matches both values, or null for an empty slot.
    Ref<HorseInShop> getHorseInShop(std::int64_t sellerId, int position) const {
        return horses.shop.findInSlot(sellerId, position);
    }
    void addHorseInShopList(const Ref<HorseInShop>& entry) { horses.shop.add(entry); }
    // Takes the market id. With just a horse id at hand, use removeHorseInShopListByHorseId.
    void removeHorseInShopList(std::int64_t key) { horses.shop.remove(key); }
    void clearHorseInShopList() { horses.shop.clear(); }
    // There is no choice about pruning here: after offers 11 and 12 of one shop, a list with only
    // 21 leaves only 21.
    void syncHorseInShopList(const List<HorseInShop>& list) { horses.shop.sync(list); }
    void removeHorseInShopListByHorseId(std::int64_t horseId);

    const List<HorseInShop>& getHorseInAdvertisementList() const { return horses.advertised.entries(); }
    Ref<HorseInShop> getHorseInAdvertisement(std::int64_t key) const { return horses.advertised.find(key); }
    void addHorseInAdvertisementList(const Ref<HorseInShop>& entry) { horses.advertised.add(entry); }
    void removeHorseInAdvertisementList(std::int64_t key) { horses.advertised.remove(key); }
    void clearHorseInAdvertisementList() { horses.advertised.clear(); }
    // Touches the advertised list alone; the same offer in the shop or search list keeps its older
    // data.
    void syncHorseInAdvertisementList(const List<HorseInShop>& list) { horses.advertised.sync(list); }
    // The int matches the index of getHorseInAdvertisementWithIndex, which accepts 0 up to this
    // count less one.
    int getHorseInAdvertisementCount() const { return static_cast<int>(horses.advertised.entries().size()); }
    // An index holds only until the list changes: when the offer at 0 is removed, the one at 1
    // moves to 0.
    Ref<HorseInShop> getHorseInAdvertisementWithIndex(int index) const;

    const List<HorseInShop>& getHorseInSearchList() const { return horses.found.entries(); }
    Ref<HorseInShop> getHorseInSearch(std::int64_t key) const { return horses.found.find(key); }
    void addHorseInSearchList(const Ref<HorseInShop>& entry) { horses.found.add(entry); }
    void removeHorseInSearchList(std::int64_t key) { horses.found.remove(key); }
    void clearHorseInSearchList() { horses.found.clear(); }
    // With prune false the earlier results stay, which suits a further page: 1, 2 followed by 2, 3
    // gives 1, 2, 3. With true the same call leaves 2, 3.
    void syncHorseInSearchList(const List<HorseInShop>& list, bool prune) { horses.found.sync(list, prune); }

    const List<FameInShop>& getFameInShopList() const { return fame.shop.entries(); }
    // Fame has no id of its own, so the market id or the slot is the way to an offer.
    Ref<FameInShop> getFameInShop(std::int64_t key) const { return fame.shop.find(key); }
    Ref<FameInShop> getFameInShop(std::int64_t sellerId, int position) const {
        return fame.shop.findInSlot(sellerId, position);
    }
    // Null is ignored, and an offer with a known market id is updated instead of listed twice.
    void addFameInShopList(const Ref<FameInShop>& entry) { fame.shop.add(entry); }
    void removeFameInShopList(std::int64_t key) { fame.shop.remove(key); }
    void clearFameInShopList() { fame.shop.clear(); }
    void syncFameInShopList(const List<FameInShop>& list) { fame.shop.sync(list); }

    const List<FameInShop>& getFameInAdvertisementList() const { return fame.advertised.entries(); }
    Ref<FameInShop> getFameInAdvertisement(std::int64_t key) const { return fame.advertised.find(key); }
    void addFameInAdvertisementList(const Ref<FameInShop>& entry) { fame.advertised.add(entry); }
    void removeFameInAdvertisementList(std::int64_t key) { fame.advertised.remove(key); }
    void clearFameInAdvertisementList() { fame.advertised.clear(); }
    // Advertised offers that are missing from the list are dropped, so a further page passed here
    // replaces the earlier one.
    void syncFameInAdvertisementList(const List<FameInShop>& list) { fame.advertised.sync(list); }

    const List<FameInShop>& getFameInSearchList() const { return fame.found.entries(); }
    Ref<FameInShop> getFameInSearch(std::int64_t key) const { return fame.found.find(key); }
    void addFameInSearchList(const Ref<FameInShop>& entry) { fame.found.add(entry); }
    void removeFameInSearchList(std::int64_t key) { fame.found.remove(key); }
    void clearFameInSearchList() { fame.found.clear(); }
    // Pass true for a new search, or results of the previous one remain among the new ones.
    void syncFameInSearchList(const List<FameInShop>& list, bool prune) { fame.found.sync(list, prune); }

    const List<FarmInShop>& getFarmInShopList() const { return farmGoods.shop.entries(); }
    // The key is the market id and not the object id of the goods.
    Ref<FarmInShop> getFarmInShop(std::int64_t key) const { return farmGoods.shop.find(key); }
    // The seller id is wider here than in the offer, which does not affect the comparison.
    Ref<FarmInShop> getFarmInShop(std::int64_t sellerId, int position) const {
        return farmGoods.shop.findInSlot(sellerId, position);
    }
    void addFarmInShopList(const Ref<FarmInShop>& entry) { farmGoods.shop.add(entry); }
    void removeFarmInShopList(std::int64_t key) { farmGoods.shop.remove(key); }
    void clearFarmInShopList() { farmGoods.shop.clear(); }
    void syncFarmInShopList(const List<FarmInShop>& list) { farmGoods.shop.sync(list); }

    const List<FarmInShop>& getFarmInAdvertisementList() const { return farmGoods.advertised.entries(); }
    Ref<FarmInShop> getFarmInAdvertisement(std::int64_t key) const { return farmGoods.advertised.find(key); }
    void addFarmInAdvertisementList(const Ref<FarmInShop>& entry) { farmGoods.advertised.add(entry); }
    // An unknown key leaves the list as it is.
    void removeFarmInAdvertisementList(std::int64_t key) { farmGoods.advertised.remove(key); }
    void clearFarmInAdvertisementList() { farmGoods.advertised.clear(); }
    void syncFarmInAdvertisementList(const List<FarmInShop>& list) { farmGoods.advertised.sync(list); }

    const List<FarmInShop>& getFarmInSearchList() const { return farmGoods.found.entries(); }
    Ref<FarmInShop> getFarmInSearch(std::int64_t key) const { return farmGoods.found.find(key); }
    void addFarmInSearchList(const Ref<FarmInShop>& entry) { farmGoods.found.add(entry); }
    void removeFarmInSearchList(std::int64_t key) { farmGoods.found.remove(key); }
    void clearFarmInSearchList() { farmGoods.found.clear(); }
    // Even with prune false a result that comes again is refreshed, not doubled.
    void syncFarmInSearchList(const List<FarmInShop>& list, bool prune) { farmGoods.found.sync(list, prune); }

    const List<WeaponInShop>& getWeaponInShopList() const { return weapons.shop.entries(); }
    Ref<WeaponInShop> getWeaponInShop(std::int64_t key) const { return weapons.shop.find(key); }
    Ref<WeaponInShop> getWeaponInShop(std::int64_t sellerId, int position) const {
        return weapons.shop.findInSlot(sellerId, position);
    }
    void addWeaponInShopList(const Ref<WeaponInShop>& entry) { weapons.shop.add(entry); }
    void removeWeaponInShopList(std::int64_t key) { weapons.shop.remove(key); }
    void clearWeaponInShopList() { weapons.shop.clear(); }
    // The weapons that stay keep an object id set earlier, because WeaponInShop::copyData
    // preserves it.
    void syncWeaponInShopList(const List<WeaponInShop>& list) { weapons.shop.sync(list); }

    const List<WeaponInShop>& getWeaponInAdvertisementList() const { return weapons.advertised.entries(); }
    Ref<WeaponInShop> getWeaponInAdvertisement(std::int64_t key) const { return weapons.advertised.find(key); }
    void addWeaponInAdvertisementList(const Ref<WeaponInShop>& entry) { weapons.advertised.add(entry); }
    void removeWeaponInAdvertisementList(std::int64_t key) { weapons.advertised.remove(key); }
    void clearWeaponInAdvertisementList() { weapons.advertised.clear(); }
    void syncWeaponInAdvertisementList(const List<WeaponInShop>& list) { weapons.advertised.sync(list); }

    const List<WeaponInShop>& getWeaponInSearchList() const { return weapons.found.entries(); }
    Ref<WeaponInShop> getWeaponInSearch(std::int64_t key) const { return weapons.found.find(key); }
    void addWeaponInSearchList(const Ref<WeaponInShop>& entry) { weapons.found.add(entry); }
    void removeWeaponInSearchList(std::int64_t key) { weapons.found.remove(key); }
    void clearWeaponInSearchList() { weapons.found.clear(); }
    // Without pruning the list grows with each call, until a pruning sync or
    // clearWeaponInSearchList shortens it.
    void syncWeaponInSearchList(const List<WeaponInShop>& list, bool prune) { weapons.found.sync(list, prune); }

    // The price of one more slot, by the number of slots that the shop has; 0 outside the list.
    const std::vector<int>& getShopUnlockPrice() const { return unlockPrices_; }
    // Reads the size from its argument and not from shopSize_, so it can answer for any shop. As 0
    // stands for no entry, it should not be shown as a price.
    int getShopUnlockPrice(int shopSize) const;
    // An index outside the list appends.
    void setShopUnlockPrice(int index, int price);

    // What the last replies said of paging, filters and the shop shown.
    int getOffset() const { return offset_; }
    // Like the values after it, the offset is just stored: no list here is paged or filtered by
    // it.
    void setOffset(int value) { offset_ = value; }
    int getLimit() const { return limit_; }
    void setLimit(int value) { limit_ = value; }
    int getMinLevel() const { return minLevel_; }
    void setMinLevel(int value) { minLevel_ = value; }
    int getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(int value) { maxLevel_ = value; }
    int getMinPoint() const { return minPoint_; }
    void setMinPoint(int value) { minPoint_ = value; }
    int getMaxPoint() const { return maxPoint_; }
    void setMaxPoint(int value) { maxPoint_ = value; }
    int getMinPrice() const { return minPrice_; }
    // This bound belongs to the filter, not to the minimum price of a HorseForSale.
    void setMinPrice(int value) { minPrice_ = value; }
    int getMaxPrice() const { return maxPrice_; }
    void setMaxPrice(int value) { maxPrice_ = value; }
    int getShopId() const { return shopId_; }
    // Does not clear the shop lists, which change through their own methods.
    void setShopId(int value) { shopId_ = value; }
    int getAdAvailable() const { return adAvailable_; }
    void setAdAvailable(int value) { adAvailable_ = value; }
    int getShopSize() const { return shopSize_; }
    // Leaves the price list alone; the caller passes the new size to getShopUnlockPrice for the
    // next price.
    void setShopSize(int value) { shopSize_ = value; }

private:
    int offset_ = 0;
    int limit_ = 0;
    int minLevel_ = 0;
    int maxLevel_ = 0;
    int minPoint_ = 0;
    int maxPoint_ = 0;
    int minPrice_ = 0;
    int maxPrice_ = 0;
    int shopId_ = 0;
    int adAvailable_ = 0;
    // A shop counts as having five slots until setShopSize is called.
    int shopSize_ = 5;
    // Both of these lists are private and keyed by horse id, unlike the public ones, which go by
    // market id.
    MarketList<HorseAsGift> gifts_;
    MarketList<HorseForSale> forSale_;
    // The position is the present number of slots: a shop with 5 pays 6000 for the sixth, and one
    // with 10 finds no entry.
    std::vector<int> unlockPrices_{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
};

}  // namespace tovin
