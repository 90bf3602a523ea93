// What the server says can be bought, grown, produced and achieved on a farm, and the shop's lists of it.
#pragma once

#include "Network/Farm/Model/FarmCache.h"
#include "Network/Farm/Model/QNFarmConsumableItemMeta.h"
#include "Network/Farm/Model/QNFarmHarvestMeta.h"
#include "Network/Farm/Model/QNFarmHorseMeta.h"
#include "Network/Farm/Model/QNFarmItemMeta.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Network/Farm/Model/QNFarmQuestMeta.h"
#include "Network/Farm/Model/QNFarmSeedMeta.h"

namespace tovin {

// Holds a separate cache for each kind of meta, keyed by meta id, so a seed and a horse may have
// the same id without a clash. Data comes in through the add methods. The lists are worked out
// anew at each call, so a caller sees later additions and removals only by asking again.
class FarmCatalogue {
public:
    // The key is read from the meta at this moment, so the id must be set before adding, and the
    // meta must not be null.
    void addFarmItemMeta(const Ref<QNFarmItemMeta>& meta) { itemMetas_.store(meta->getMetaId(), meta); }
    // Removing an item from the middle of an upgrade path cuts getUpgradeList short at that point.
    void removeFarmItemMeta(int metaId) { itemMetas_.erase(metaId); }
    // Also empties the defender part of getShopHorseMetaList, since defenders are items and not
    // horses.
    void clearAllFarmItemMetas() { itemMetas_.clear(); }
    Ref<QNFarmItemMeta> getItemMeta(int metaId) const { return itemMetas_.find(metaId); }

    // Consumables are looked up with getConsumableItemMeta; getFarmMeta does not search them.
    void addFarmConsumableItemMeta(const Ref<QNFarmConsumableItemMeta>& meta) {
        consumableMetas_.store(meta->getMetaId(), meta);
    }
    void removeFarmConsumableItemMeta(int metaId) { consumableMetas_.erase(metaId); }
    void clearAllFarmConsumableItemMetas() { consumableMetas_.clear(); }
    Ref<QNFarmConsumableItemMeta> getConsumableItemMeta(int metaId) const { return consumableMetas_.find(metaId); }

    void addFarmSeedMeta(const Ref<QNFarmSeedMeta>& meta) { seedMetas_.store(meta->getMetaId(), meta); }
    void removeFarmSeedMeta(int metaId) { seedMetas_.erase(metaId); }
    void clearAllFarmSeedMetas() { seedMetas_.clear(); }
    Ref<QNFarmSeedMeta> getSeedMeta(int metaId) const { return seedMetas_.find(metaId); }

    // Harvest metas have a shop list of their own and take no part in getUnlockedItems.
    void addFarmHarvestMeta(const Ref<QNFarmHarvestMeta>& meta) { harvestMetas_.store(meta->getMetaId(), meta); }
    void removeFarmHarvestMeta(int metaId) { harvestMetas_.erase(metaId); }
    void clearAllFarmHarvestMetas() { harvestMetas_.clear(); }
    Ref<QNFarmHarvestMeta> getHarvestMeta(int metaId) const { return harvestMetas_.find(metaId); }

    void addFarmHorseMeta(const Ref<QNFarmHorseMeta>& meta) { horseMetas_.store(meta->getMetaId(), meta); }
    void removeFarmHorseMeta(int metaId) { horseMetas_.erase(metaId); }
    void clearAllFarmHorseMetas() { horseMetas_.clear(); }
    Ref<QNFarmHorseMeta> getHorseMeta(int metaId) const { return horseMetas_.find(metaId); }

    // Quests are found by id alone; none of the lists includes them.
    void addFarmQuestMeta(const Ref<QNFarmQuestMeta>& meta) { questMetas_.store(meta->getMetaId(), meta); }
    void removeFarmQuestMeta(int metaId) { questMetas_.erase(metaId); }
    void clearFarmQuestMetas() { questMetas_.clear(); }
    Ref<QNFarmQuestMeta> getQuestMeta(int metaId) const { return questMetas_.find(metaId); }

    void addFarmRecipeMeta(const Ref<QNFarmItemRecipe>& meta) { recipes_.store(meta->getMetaId(), meta); }
    void removeFarmRecipeMeta(int metaId) { recipes_.erase(metaId); }
    void clearAllFarmRecipeMetas() { recipes_.clear(); }
    Ref<QNFarmItemRecipe> getItemRecipeMeta(int metaId) const { return recipes_.find(metaId); }

    // Knows horses and placeable items, but not workshops.
    Ref<QNFarmMeta> getFarmMeta(int metaType, int metaId) const;
    // Recipes are returned without a shop filter, unlike the lists for the shop.
    List<QNFarmItemRecipe> getFarmRecipeList() const { return recipes_.copies(); }
    // Of exactly that type.
    List<QNFarmItemMeta> getItemMetaList(int metaType) const;
    // The type goes to the cache as it is, and getUnlockedItems passes Type::Any here to get more
    // than one type.
    List<QNFarmConsumableItemMeta> getConsumableItemMetaList(int metaType) const;
    // The levels that come after this one.
    List<QNFarmItemMeta> getUpgradeList(int metaId, int metaType) const;

    // Needs both the shop flag and the exact type; getItemMetaList looks at the type alone.
    List<QNFarmMeta> getShopItemMetaList(int metaType) const;
    // Takes items of any type that carry the shop flag, so it can hold some that the themed lists
    // leave out, such as houses.
    List<QNFarmMeta> getShopItemMetaList() const;
    List<QNFarmMeta> getShopSeedMetaList() const;
    List<QNFarmMeta> getShopHarvestMetaList() const;
    // Horses and defender buildings.
    List<QNFarmMeta> getShopHorseMetaList() const;
    // Barns, plots, workshops and seeds.
    List<QNFarmMeta> getShopMetaList() const;
    List<QNFarmMeta> getShopDecoMetaList() const;
    // What the new level itself unlocks; levels that were skipped do not count.
    List<QNFarmMeta> getUnlockedItems(int oldLevel, int newLevel) const;

private:
    // Barns, plots, decorations, defenders and the other placeable items share this cache. The
    // type is no part of the key, so ids must be unique across all of them.
    FarmCache<QNFarmItemMeta> itemMetas_;
    FarmCache<QNFarmConsumableItemMeta> consumableMetas_;
    FarmCache<QNFarmSeedMeta> seedMetas_;
    FarmCache<QNFarmHarvestMeta> harvestMetas_;
    FarmCache<QNFarmHorseMeta> horseMetas_;
    FarmCache<QNFarmQuestMeta> questMetas_;
    FarmCache<QNFarmItemRecipe> recipes_;
};

}  // namespace tovin
