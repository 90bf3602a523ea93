/*
 * Reads one owned item, whose metaId names its kind and whose equipIndex is -1 when not equipped.
 */
#include "Network/Model/GameModel/GameItem.h"

namespace tovin {

Ref<GameItem> GameItem::parseItem(Message& message) {
    auto item = makeRef<GameItem>();
    item->itemId = message.readLong();
    item->metaId = message.readInt();
    item->spareLong1 = message.readLong();
    item->spareLong2 = message.readLong();
    item->equipIndex = message.readInt();
    return item;
}

}  // namespace tovin
