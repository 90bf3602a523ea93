/*
 * Fills store items by reading a message front to back: readDescription takes the fields both
 * stores share, then each parser takes its own. The wire carries no field names, so the reads must
 * keep this order.
 */
#include "Network/TopUp/StoreItems.h"

namespace tovin {

void StoreItem::readDescription(Message& message) {
    productID_ = message.readStringUTF();
    price_ = message.readInt();
    nameEn_ = message.readStringUTF();
    nameVi_ = message.readStringUTF();
    descEn_ = message.readStringUTF();
    descVi_ = message.readStringUTF();
}

Ref<QNAndroidIABItem> QNAndroidIABItem::parseItem(Message& message) {
    auto item = makeRef<QNAndroidIABItem>();
    item->readDescription(message);
    // On the wire this string stands between the shared fields and the value.
    item->packageName_ = message.readStringUTF();
    item->value_ = message.readLong();
    return item;
}

Ref<QNIOSIAPItem> QNIOSIAPItem::parseItem(Message& message) {
    auto item = makeRef<QNIOSIAPItem>();
    item->readDescription(message);
    item->value_ = message.readLong();
    return item;
}

}  // namespace tovin
