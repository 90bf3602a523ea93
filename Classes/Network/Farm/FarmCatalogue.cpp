/*
 * Answers questions about the catalogue by filtering its caches and joining the results into
 * lists. onShop and getShopItemMetaList do the filtering, and the larger shop lists are put
 * together from them with joined, in the order of its arguments. getUnlockedItems builds on those
 * lists in turn, so a change to one of them can also change what counts as unlocked.
 */
#include "Network/Farm/FarmCatalogue.h"

#include <set>

#include "Support/QNLog.h"

namespace tovin {
namespace {

using Type = FarmMetaType;

// The lists may hold different kinds of meta, as long as their elements convert to
// Ref<QNFarmMeta>. Duplicates are kept.
template <class... Lists>
List<QNFarmMeta> joined(const Lists&... lists) {
    List<QNFarmMeta> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

template <class Meta>
List<QNFarmMeta> onShop(const FarmCache<Meta>& metas) {
    return joined(metas.copies([](const Meta& meta) { return meta.getIsOnShop(); }));
}

}  // namespace

// The type only chooses the cache. The item found is not checked against it, so asking for a Barn
// with the id of a Plot gives the plot.
Ref<QNFarmMeta> FarmCatalogue::getFarmMeta(int metaType, int metaId) const {
    switch (metaType) {
        case Type::Horse: return getHorseMeta(metaId);
        case Type::AnimatedDecoration:
        case Type::Barn:
        case Type::Plot:
        case Type::House:
        case Type::StillDecoration:
        case Type::Market:
        case Type::Storage:
        case Type::Defender: return getItemMeta(metaId);
        default: return nullptr;
    }
}

List<QNFarmItemMeta> FarmCatalogue::getItemMetaList(int metaType) const {
    return itemMetas_.copies([&](const QNFarmItemMeta& meta) { return meta.getMetaType() == metaType; });
}

List<QNFarmConsumableItemMeta> FarmCatalogue::getConsumableItemMetaList(int metaType) const {
    return consumableMetas_.copiesOfType(metaType);
}

List<QNFarmItemMeta> FarmCatalogue::getUpgradeList(int metaId, int metaType) const {
    List<QNFarmItemMeta> chain;
    std::set<int> listed;
    // The walk starts at the given item, which is not listed as its own upgrade; an unknown id
    // gives an empty list.
    for (auto meta = getItemMeta(metaId); meta;) {
        meta = getItemMeta(meta->getUpgradeMetaId());
        // Ends at a missing item, another type or an item already listed. The last keeps a
        // circular chain from running for ever: from 1, with upgrades 1 to 2, 2 to 3 and 3 to 2,
        // the list is 2, 3.
        if (!meta || meta->getMetaType() != metaType || !listed.insert(meta->getMetaId()).second) break;
        chain.push_back(copyOf(meta));
    }
    return chain;
}

List<QNFarmMeta> FarmCatalogue::getShopItemMetaList(int metaType) const {
    return joined(itemMetas_.copies([&](const QNFarmItemMeta& meta) {
        QNLog::writeLog("check %d %d to shop", meta.getMetaType(), meta.getMetaId());
        if (!meta.getIsOnShop() || meta.getMetaType() != metaType) return false;
        QNLog::writeLog("add %d %d to shop", meta.getMetaType(), meta.getMetaId());
        return true;
    }));
}

List<QNFarmMeta> FarmCatalogue::getShopItemMetaList() const {
    return onShop(itemMetas_);
}

List<QNFarmMeta> FarmCatalogue::getShopSeedMetaList() const {
    return onShop(seedMetas_);
}

List<QNFarmMeta> FarmCatalogue::getShopHarvestMetaList() const {
    return onShop(harvestMetas_);
}

List<QNFarmMeta> FarmCatalogue::getShopHorseMetaList() const {
    return joined(onShop(horseMetas_), getShopItemMetaList(Type::Defender));
}

List<QNFarmMeta> FarmCatalogue::getShopMetaList() const {
    return joined(getShopItemMetaList(Type::Barn), getShopItemMetaList(Type::Plot), getShopItemMetaList(Type::Workshop),
                  getShopSeedMetaList());
}

List<QNFarmMeta> FarmCatalogue::getShopDecoMetaList() const {
    return joined(getShopItemMetaList(Type::AnimatedDecoration), getShopItemMetaList(Type::StillDecoration));
}

List<QNFarmMeta> FarmCatalogue::getUnlockedItems(int oldLevel, int newLevel) const {
    // Staying on a level or dropping below it unlocks nothing.
    if (newLevel <= oldLevel) return {};
    // harvestMetas_ is not consulted, nor are placeable items of a type without a list here, such
    // as House.
    auto metas =
        joined(getShopHorseMetaList(), getShopMetaList(), getShopDecoMetaList(), getConsumableItemMetaList(Type::Any));
    // Going from level 3 to 5 drops metas of shop level 4 as well.
    std::erase_if(metas, [&](const Ref<QNFarmMeta>& meta) { return meta->getShopLevel() != newLevel; });
    return metas;
}

}  // namespace tovin
