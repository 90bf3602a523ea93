/*
 * Reads one kind of horse, with the base class reading the shared parts.
 */
#include "Network/Farm/Model/QNFarmHorseMeta.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmHorseMeta> QNFarmHorseMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmHorseMeta>();
    meta->setMetaId(message.readInt());
    meta->readPricesAndTexts(message);
    // The two experience numbers lie between the shared blocks, which is why the base class offers
    // two separate readers.
    meta->fullExp_ = message.readLong();
    meta->expAtBuy_ = message.readLong();
    meta->readShopListing(message);
    QNLog::writeLog("parse farm horse meta %d %s %" PRId64 " %d", meta->getMetaId(), meta->getNameEN().c_str(),
                    meta->fullExp_, meta->getShopLevel());
    return meta;
}

}  // namespace tovin
