/*
 * Files items and effects in maps under the int that keyOf makes of their id, and item kinds under
 * metaId as it is; queries by owner filter a copy of an effect map.
 */
#include "Network/Manager/QNItemManager.h"

namespace tovin {

void QNItemManager::setUserItem(const Ref<GameItem>& item) {
    if (item) userItems_.set(keyOf(item->itemId), item);
}

void QNItemManager::setItemMeta(const Ref<GameItemMeta>& meta) {
    if (meta) itemMetas_.set(meta->metaId, meta);
}

void QNItemManager::setUserEffect(const Ref<UserEffect>& effect) {
    if (effect) userEffects_.set(keyOf(effect->effectId), effect);
}

List<UserEffect> QNItemManager::getUserEffects(int userId) const {
    auto effects = userEffects_.values();
    // The filter works on the local list, so effects of other users stay in userEffects_. A user
    // without effects gets an empty list.
    std::erase_if(effects, [=](const auto& effect) { return effect->userId != userId; });
    return effects;
}

void QNItemManager::setHorseEffect(const Ref<HorseEffect>& effect) {
    if (effect) horseEffects_.set(keyOf(effect->effectId), effect);
}

List<HorseEffect> QNItemManager::getHorseEffects(std::int64_t horseId) const {
    auto effects = horseEffects_.values();
    std::erase_if(effects, [=](const auto& effect) { return effect->horseId != horseId; });
    return effects;
}

void QNItemManager::clearPossessions() {
    userItems_.clear();
    userEffects_.clear();
    horseEffects_.clear();
}

}  // namespace tovin
