/*
 * Reads an item in two stages: parseMessage creates it from its main record, and parseExtraMessage
 * later adds slots and protection to an existing one.
 */
#include "Network/Farm/Model/QNFarmItem.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmItem> QNFarmItem::parseMessage(Message& message) {
    auto item = makeRef<QNFarmItem>();
    item->userId_ = message.readInt();
    item->itemID_ = message.readLong();
    item->metaType_ = message.readInt();
    item->metaId_ = message.readInt();
    item->posX_ = message.readInt();
    item->posY_ = message.readInt();
    item->posZ_ = message.readInt();
    item->upgradeTime_ = message.readLong();
    item->nextUpgradeTime_ = message.readLong();
    QNLog::writeLog("parse item %" PRId64 " %d %d %" PRId64 " %" PRId64, item->itemID_, item->metaType_, item->metaId_,
                    item->upgradeTime_, item->nextUpgradeTime_);
    return item;
}

void QNFarmItem::parseExtraMessage(QNFarmItem* item, Message& message) {
    // Everything is read before the check below, so that the message moves past these fields even
    // without an item and the next read starts in the right place.
    const int slotExpand = message.readInt();
    const int protectionMetaId = message.readInt();
    const std::int64_t protectionTime = message.readLong();
    // A cut-off message leaves the item's earlier values whole instead of mixing in incomplete
    // ones.
    if (!item || message.isCutOff()) return;

    item->slotExpand_ = slotExpand;
    item->protectionMetaId_ = protectionMetaId;
    item->protectionTime_ = protectionTime;
    QNLog::writeLog("parse extra item %" PRId64 " %d %" PRId64, item->itemID_, slotExpand, protectionTime);
}

}  // namespace tovin
