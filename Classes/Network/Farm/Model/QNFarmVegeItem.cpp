/*
 * Reads inventory entries from messages and changes their counts. Seeds, crops and tools share one
 * wire layout through read; products have their own.
 */
#include "Network/Farm/Model/QNFarmVegeItem.h"

#include "Network/Farm/FarmNumbers.h"
#include "Support/QNLog.h"

namespace tovin {

// The sum is formed in a wider type and then narrowed by saturation, so a large count cannot wrap
// round. There is no floor at zero: 0 with -1 gives -1, and callers must check first.
void QNFarmVegeItem::addNum(std::int64_t count) {
    num_ = saturated<int>(WideInt{num_} + count);
}

void QNFarmVegeItem::read(Message& message) {
    userId_ = message.readInt();
    metaType_ = message.readInt();
    metaId_ = message.readInt();
    num_ = message.readInt();
}

Ref<QNFarmVegeItem> QNFarmVegeItem::parseMessage(Message& message) {
    auto item = makeRef<QNFarmVegeItem>();
    item->read(message);
    QNLog::writeLog("my vege item %d %d %d", item->getMetaType(), item->getMetaId(), item->getNum());
    return item;
}

Ref<QNFarmConsumableItem> QNFarmConsumableItem::parseMessage(Message& message) {
    auto item = makeRef<QNFarmConsumableItem>();
    item->read(message);
    QNLog::writeLog("my citem %d %d %d", item->getMetaType(), item->getMetaId(), item->getNum());
    return item;
}

// Here the id comes before the type.
Ref<QNFarmItemProduct> QNFarmItemProduct::parseMessage(Message& message) {
    // read() would swap id and type here, and no error would show, since both are ints.
    auto item = makeRef<QNFarmItemProduct>();
    item->setUserId(message.readInt());
    item->setMetaId(message.readInt());
    item->setMetaType(message.readInt());
    item->setNum(message.readInt());
    QNLog::writeLog("my product item %d %d %d", item->getMetaType(), item->getMetaId(), item->getNum());
    return item;
}

}  // namespace tovin
