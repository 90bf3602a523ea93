/*
 * Reads one item kind of the catalogue in a single pass, with prices before texts and English
 * before Vietnamese.
 */
#include "Network/Model/GameModel/GameItemMeta.h"

namespace tovin {

Ref<GameItemMeta> GameItemMeta::parseMeta(Message& message) {
    auto meta = makeRef<GameItemMeta>();
    meta->metaId = message.readInt();
    meta->spareValue1 = message.readInt();
    meta->spareValue2 = message.readInt();
    meta->price = message.readLong();
    meta->dPrice = message.readLong();
    // This value and the next are longs on the wire but ints in the class; reading them as ints
    // would shift everything after them.
    meta->spareValue3 = static_cast<int>(message.readLong());
    meta->spareValue4 = static_cast<int>(message.readLong());
    meta->spareLong1 = message.readLong();
    meta->nameEn = message.readStringUTF();
    meta->descEn = message.readStringUTF();
    meta->nameVi = message.readStringUTF();
    meta->descVi = message.readStringUTF();
    meta->spareText = message.readStringUTF();
    return meta;
}

}  // namespace tovin
