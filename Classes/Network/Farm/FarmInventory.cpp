/*
 * Keeps the player's crops, tools and products as counted entries in three caches. An object that
 * is added is merged into the entry of its kind, while a change by number looks the entry up and
 * alters its count in place. Sums are taken in 64 bits and cut to the int range only when they are
 * returned.
 */
#include "Network/Farm/FarmInventory.h"

#include "Network/Farm/FarmNumbers.h"

namespace tovin {
namespace {

// The count is 64 bits wide so that callers can negate any int before passing it.
void change(const Ref<QNFarmVegeItem>& entry, std::int64_t count) {
    if (entry) entry->addNum(count);
}

// A held entry stays in the cache and takes on the other's count; only when the kind is new does
// the given object itself become the entry.
template <class Item>
void merge(FarmCache<Item>& cache, std::int64_t key, const Ref<Item>& item) {
    if (const auto held = cache.find(key)) {
        held->addNum(item->getNum());
    } else {
        cache.store(key, item);
    }
}

template <class Item>
std::int64_t total(const FarmCache<Item>& cache) {
    std::int64_t sum = 0;
    for (const auto& item : cache.values()) sum += item->getNum();
    return sum;
}

}  // namespace

void FarmInventory::addFarmVegeItem(const Ref<QNFarmVegeItem>& item) {
    merge(crops_, kindKey(*item), item);
}

void FarmInventory::addFarmVegeItem(int metaType, int metaId, int count) {
    change(getFarmVegeItem(metaType, metaId), count);
}

void FarmInventory::removeFarmVegeItem(int metaType, int metaId, int count) {
    // Widened before the minus, because the lowest int has no positive counterpart in 32 bits.
    change(getFarmVegeItem(metaType, metaId), -std::int64_t{count});
}

void FarmInventory::addFarmConsumableItem(const Ref<QNFarmConsumableItem>& item) {
    merge(tools_, item->getMetaId(), item);
}

void FarmInventory::addFarmConsumableItem(int metaId, int count) {
    change(getFarmConsumableItem(metaId), count);
}

void FarmInventory::removeFarmConsumableItem(int metaId, int count) {
    change(getFarmConsumableItem(metaId), -std::int64_t{count});
}

void FarmInventory::addFarmProductionItem(const Ref<QNFarmItemProduct>& item) {
    merge(products_, kindKey(*item), item);
}

void FarmInventory::addFarmProductionItem(int metaType, int metaId, int count) {
    // Built as a whole item so that merge decides: the count joins a held entry, or this item
    // becomes the entry.
    const auto item = makeRef<QNFarmItemProduct>();
    item->setMetaType(metaType);
    item->setMetaId(metaId);
    item->setNum(count);
    addFarmProductionItem(item);
}

void FarmInventory::removeFarmProductionItem(int metaType, int metaId, int count) {
    const auto held = getFarmProductionItem(metaType, metaId);
    // All or nothing: with 3 held and 5 asked for, the count stays at 3.
    if (held && held->getNum() >= count) held->addNum(-std::int64_t{count});
}

int FarmInventory::getCurrentCapacityInvent(int /*userId*/) const {
    // A sum above the int range comes out as 2147483647 instead of wrapping to a negative number.
    return saturated<int>(total(crops_) + total(tools_) + total(products_));
}

int FarmInventory::getCountVegeInvent(const Ref<QNFarmItemIngredient>& ingredient) const {
    if (!ingredient) return 0;
    std::int64_t sum = 0;
    for (const auto& item : getFarmVegeItems(ingredient->getMetaType())) {
        if (item->getMetaId() == ingredient->getMetaId()) sum += item->getNum();
    }
    return saturated<int>(sum);
}

bool FarmInventory::checkVegeInvent(const Ref<QNFarmItemIngredient>& ingredient) const {
    // The null test comes first because the comparison reads the ingredient. Needing 5 with 5 held
    // is enough.
    return ingredient && getCountVegeInvent(ingredient) >= ingredient->getNum();
}

int FarmInventory::getCountWeaponAttack() const {
    // The size of the list is the number of entries, so one entry with 20 pieces adds 1.
    return static_cast<int>(getFarmProductionItems(FarmMetaType::Cloud).size() +
                            getFarmProductionItems(FarmMetaType::Shield).size());
}

int FarmInventory::getCountWeaponDefen() const {
    return static_cast<int>(getFarmProductionItems(FarmMetaType::Healing).size());
}

}  // namespace tovin
