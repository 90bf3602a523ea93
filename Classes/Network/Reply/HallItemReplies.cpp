/*
 * Reads the hall's replies about items and effects into QNItemManager. The list replies hand over
 * their entries one by one and give the scene no result, while buying, equipping and unequipping
 * return a flag. No list is cleared here before its new entries are stored.
 */
#include "Network/Manager/QNItemManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Reply/HallReplies.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

void logItem(const char* what, const GameItem& item) {
    QNLog::writeLog("%s %lld, %d, %d", what, static_cast<long long>(item.itemId), item.metaId, item.equipIndex);
}

// The index changes only when the reply says yes and the item is known, for example from 2 to 3
// when equipping and from 2 to -1 when unequipping. The flag is returned as it came in either
// case.
Ref<QNBaseModel> processEquipping(Message& message, bool equip) {
    const bool ok = message.readBool();
    const auto item = QNItemManager::getInstance()->getUserItem(message.readLong());
    if (ok && item) {
        item->equipIndex = equip ? nextEquipIndex(item->equipIndex) : -1;
        // Logged after the change, so the line shows the new index.
        logItem(equip ? "equip item" : "unequip item", *item);
    }
    return makeRef<QNBool>(ok);
}

}  // namespace

Ref<QNBaseModel> processGetItemInShopListMessage(Message& message) {
    readEach(message, GameItemMeta::parseMeta, [](const Ref<GameItemMeta>& meta) {
        QNLog::writeLog("meta item %d, %s, %s, %s, %lld", meta->metaId, meta->nameEn.c_str(), meta->nameVi.c_str(),
                        meta->spareText.c_str(), static_cast<long long>(meta->price));
        QNItemManager::getInstance()->setItemMeta(meta);
    });
    return nullptr;
}

Ref<QNBaseModel> processBuyItemInShopListMessage(Message& message) {
    // Whether the purchase went through is told by whether an item was sent.
    const auto item = readOptional(message, GameItem::parseItem);
    if (item) logItem("buy item", *item);
    QNItemManager::getInstance()->setUserItem(item);
    return makeRef<QNBool>(item != nullptr);
}

Ref<QNBaseModel> processGetMyItemListMessage(Message& message) {
    readEach(message, GameItem::parseItem, [](const Ref<GameItem>& item) {
        logItem("item", *item);
        QNItemManager::getInstance()->setUserItem(item);
    });
    return nullptr;
}

Ref<QNBaseModel> processEquipItemMessage(Message& message) {
    return processEquipping(message, true);
}

Ref<QNBaseModel> processUnequipItemMessage(Message& message) {
    return processEquipping(message, false);
}

Ref<QNBaseModel> processGetUserEffectListMessage(Message& message) {
    // The number before the list is not used, but it has to be read to reach the list.
    message.readInt();
    readEach(message, UserEffect::parseEffect, [](const Ref<UserEffect>& effect) {
        QNLog::writeLog("User effect %lld, %s", static_cast<long long>(effect->effectId), effect->text.c_str());
        QNItemManager::getInstance()->setUserEffect(effect);
    });
    return nullptr;
}

// The layout is that of the user effects, one unused number and then the list, but the entries are
// stored by a call of their own.
Ref<QNBaseModel> processGetHorseEffectListMessage(Message& message) {
    message.readInt();
    readEach(message, HorseEffect::parseEffect, [](const Ref<HorseEffect>& effect) {
        QNLog::writeLog("Horse effect %lld, %s", static_cast<long long>(effect->effectId), effect->text.c_str());
        QNItemManager::getInstance()->setHorseEffect(effect);
    });
    return nullptr;
}

}  // namespace tovin
