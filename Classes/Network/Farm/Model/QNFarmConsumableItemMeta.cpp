/*
 * Builds a tool's catalogue entry from a message: the shared readers of QNFarmMeta take the
 * prices, texts and shop listing, and the tool's own two values must be read between them.
 */
#include "Network/Farm/Model/QNFarmConsumableItemMeta.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmConsumableItemMeta> QNFarmConsumableItemMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmConsumableItemMeta>();
    meta->setMetaId(message.readInt());
    meta->setMetaType(message.readInt());
    meta->readPricesAndTexts(message);
    meta->consumedTime_ = message.readLong();
    meta->consumedExp_ = message.readLong();
    meta->readShopListing(message);
    QNLog::writeLog("parse shop citem %d %d %d", meta->getMetaType(), meta->getMetaId(), meta->getShopLevel());
    return meta;
}

}  // namespace tovin
