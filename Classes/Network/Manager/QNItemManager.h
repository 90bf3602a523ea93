// Holds the player's items, the catalogue of their kinds, and the effects in force.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/GameItem.h"
#include "Network/Model/GameModel/GameItemMeta.h"
#include "Network/Model/GameModel/ItemEffect.h"
#include "Network/Model/OrderedMap.h"

namespace tovin {

// The setters ignore null, and replace an entry with the same key.
class QNItemManager : public Manager<QNItemManager> {
public:
    void setUserItem(const Ref<GameItem>& item);
    // The id goes through keyOf here as it does in setUserItem; another conversion would miss the
    // stored entry.
    void removeUserItem(std::int64_t id) { userItems_.erase(keyOf(id)); }
    Ref<GameItem> getUserItem(std::int64_t id) const { return userItems_.find(keyOf(id)); }
    // These are the int keys that keyOf made, not the 64-bit item ids.
    std::vector<int> getUserItemsKey() const { return userItems_.keys(); }

    void setItemMeta(const Ref<GameItemMeta>& meta);
    void removeItemMeta(int metaId) { itemMetas_.erase(metaId); }
    Ref<GameItemMeta> getItemMeta(int metaId) const { return itemMetas_.find(metaId); }
    // Hands out the live map, so what a caller puts in skips the null check of setItemMeta.
    OrderedMap<int, GameItemMeta>& getItemMetas() { return itemMetas_; }

    void setUserEffect(const Ref<UserEffect>& effect);
    void removeUserEffect(std::int64_t id) { userEffects_.erase(keyOf(id)); }
    Ref<UserEffect> getUserEffect(std::int64_t id) const { return userEffects_.find(keyOf(id)); }
    // Without an argument this is the live map with the effects of every user; with a user id the
    // overload returns a separate, filtered list.
    OrderedMap<int, UserEffect>& getUserEffects() { return userEffects_; }
    List<UserEffect> getUserEffects(int userId) const;

    void setHorseEffect(const Ref<HorseEffect>& effect);
    void removeHorseEffect(std::int64_t id) { horseEffects_.erase(keyOf(id)); }
    Ref<HorseEffect> getHorseEffect(std::int64_t id) const { return horseEffects_.find(keyOf(id)); }
    // Adding to or erasing from this map changes the manager itself.
    OrderedMap<int, HorseEffect>& getHorseEffects() { return horseEffects_; }
    List<HorseEffect> getHorseEffects(std::int64_t horseId) const;

    // Forgets all but the catalogue.
    void clearPossessions();

private:
    OrderedMap<int, GameItem> userItems_;
    // Keyed by metaId without keyOf, and the one map that clearPossessions leaves filled.
    OrderedMap<int, GameItemMeta> itemMetas_;
    // Keyed by effect, not by user, so finding one user's effects takes a pass over the whole map.
    OrderedMap<int, UserEffect> userEffects_;
    OrderedMap<int, HorseEffect> horseEffects_;
};

}  // namespace tovin
