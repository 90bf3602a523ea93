/*
 * Reads one catalogue entry for a farm item, weaving its own fields between the blocks that the
 * base class reads.
 */
#include "Network/Farm/Model/QNFarmItemMeta.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmItemMeta> QNFarmItemMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmItemMeta>();
    meta->setMetaId(message.readInt());
    meta->setMetaType(message.readInt());
    meta->metaLevel_ = message.readInt();
    meta->readPricesAndTexts(message);
    meta->width_ = message.readInt();
    meta->height_ = message.readInt();
    meta->depth_ = message.readInt();
    meta->capacity_ = message.readInt();
    meta->hp_ = message.readInt();
    // The target of the upgrade is a pair, type first and id second. Both are plain numbers, so
    // swapping the two reads would compile and still point to a wrong entry.
    meta->upgradeMetaType_ = message.readInt();
    meta->upgradeMetaId_ = message.readInt();
    meta->upgradeTime_ = message.readLong();
    meta->upgradeCost_ = message.readInt();
    meta->readShopListing(message);
    QNLog::writeLog("parse shop item %d %d %d", meta->getMetaType(), meta->getMetaId(), meta->metaLevel_);
    return meta;
}

}  // namespace tovin
