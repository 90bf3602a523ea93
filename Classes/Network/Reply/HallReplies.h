// The hall's replies about rankings, items and horses. Each returns the result of its scene event, if any.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

Ref<QNBaseModel> processGetTopKenListMessage(Message& message);
Ref<QNBaseModel> processGetTopPlayerListMessage(Message& message);
Ref<QNBaseModel> processGetTopFamePointPlayerListMessage(Message& message);
Ref<QNBaseModel> processGetTopHorseListMessage(Message& message);
// The lucky ball's ranking, which takes the place of the top players.
void processGetTopBetListMessage(Message& message);

Ref<QNBaseModel> processGetItemInShopListMessage(Message& message);
Ref<QNBaseModel> processBuyItemInShopListMessage(Message& message);
Ref<QNBaseModel> processGetMyItemListMessage(Message& message);
Ref<QNBaseModel> processEquipItemMessage(Message& message);
Ref<QNBaseModel> processUnequipItemMessage(Message& message);
Ref<QNBaseModel> processGetUserEffectListMessage(Message& message);
Ref<QNBaseModel> processGetHorseEffectListMessage(Message& message);

Ref<QNBaseModel> processGetHorseInShopListMessage(Message& message);
Ref<QNBaseModel> processBuyHorseInShopListMessage(Message& message);
Ref<QNBaseModel> processGetMyHorseListMessage(Message& message);
Ref<QNBaseModel> processEquipHorseMessage(Message& message);
Ref<QNBaseModel> processUnequipHorseMessage(Message& message);
Ref<QNBaseModel> processCombineHorseMessage(Message& message);
Ref<QNBaseModel> processToggleHiddenHorseMessage(Message& message);
Ref<QNBaseModel> processUpdateHorseMessage(Message& message);

// What equipping once more does to the index of an item or a horse.
constexpr int nextEquipIndex(int index) {
    return index < 0 ? 1 : static_cast<int>(std::int64_t{index} + 1);
}

}  // namespace tovin
