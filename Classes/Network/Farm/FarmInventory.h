// What lies in the player's own storage: seeds and crops, tools, and produced items.
#pragma once

#include "Network/Farm/Model/FarmCache.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"

namespace tovin {

// "reset" replaces the entry of that kind, "add" adds to its count, and "clear" takes the entry away. A change of count
// alone needs an entry to be there.
class FarmInventory {
public:
    void resetFarmVegeItem(const Ref<QNFarmVegeItem>& item) { crops_.store(kindKey(*item), item); }
    void addFarmVegeItem(const Ref<QNFarmVegeItem>& item);
    void addFarmVegeItem(int metaType, int metaId, int count);
    void removeFarmVegeItem(int metaType, int metaId, int count);
    void clearFarmVegeItem(int metaType, int metaId) { crops_.erase(kindKey(metaType, metaId)); }
    void clearAllFarmVegeItems() { crops_.clear(); }
    Ref<QNFarmVegeItem> getFarmVegeItem(int metaType, int metaId) const {
        return crops_.find(kindKey(metaType, metaId));
    }
    List<QNFarmVegeItem> getFarmVegeItems(int metaType) const { return crops_.copiesOfType(metaType); }

    void resetFarmConsumableItem(const Ref<QNFarmConsumableItem>& item) { tools_.store(item->getMetaId(), item); }
    void addFarmConsumableItem(const Ref<QNFarmConsumableItem>& item);
    void addFarmConsumableItem(int metaId, int count);
    void removeFarmConsumableItem(int metaId, int count);
    void clearFarmConsumableItem(int metaId) { tools_.erase(metaId); }
    void clearAllFarmConsumableItems() { tools_.clear(); }
    Ref<QNFarmConsumableItem> getFarmConsumableItem(int metaId) const { return tools_.find(metaId); }
    List<QNFarmConsumableItem> getFarmConsumableItems(int metaType) const { return tools_.copiesOfType(metaType); }

    void resetFarmProductionItem(const Ref<QNFarmItemProduct>& item) { products_.store(kindKey(*item), item); }
    void addFarmProductionItem(const Ref<QNFarmItemProduct>& item);
    // Makes the entry when there is none.
    void addFarmProductionItem(int metaType, int metaId, int count);
    // Only when that many are held.
    void removeFarmProductionItem(int metaType, int metaId, int count);
    void clearFarmProductionItem(int metaType, int metaId) { products_.erase(kindKey(metaType, metaId)); }
    void clearAllFarmProductionItems() { products_.clear(); }
    Ref<QNFarmItemProduct> getFarmProductionItem(int metaType, int metaId) const {
        return products_.find(kindKey(metaType, metaId));
    }
    List<QNFarmItemProduct> getFarmProductionItems(int metaType) const { return products_.copiesOfType(metaType); }

    // How much is stored in all. It is always the player's own storage.
    int getCurrentCapacityInvent(int userId) const;
    // How many of an ingredient are held, and whether that is enough. Null is held 0 times, which is never enough.
    int getCountVegeInvent(const Ref<QNFarmItemIngredient>& ingredient) const;
    bool checkVegeInvent(const Ref<QNFarmItemIngredient>& ingredient) const;
    // These count kinds, not pieces.
    int getCountWeaponAttack() const;
    int getCountWeaponDefen() const;

private:
    static std::int64_t kindKey(std::int64_t metaType, int metaId) { return metaType * 100'000 + metaId; }
    static std::int64_t kindKey(const QNFarmVegeItem& item) { return kindKey(item.getMetaType(), item.getMetaId()); }

    FarmCache<QNFarmVegeItem> crops_;
    FarmCache<QNFarmConsumableItem> tools_;
    FarmCache<QNFarmItemProduct> products_;
};

}  // namespace tovin
