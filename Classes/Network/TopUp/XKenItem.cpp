/*
 * Reads an XKenItem from 28 bytes of numbers and an image text, in fixed order, and logs what it
 * read.
 */
#include "Network/TopUp/XKenItem.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<XKenItem> XKenItem::parseMessage(Message& message) {
    auto item = makeRef<XKenItem>();
    item->itemId_ = message.readLong();
    item->nXKen_ = message.readInt();
    item->beginDate_ = message.readLong();
    item->endDate_ = message.readLong();
    item->image_ = message.readStringUTF();
    // The casts match %lld where std::int64_t is a plain long.
    QNLog::writeLog("nxken %lld %d %lld %lld %s\n", static_cast<long long>(item->itemId_), item->nXKen_,
                    static_cast<long long>(item->beginDate_), static_cast<long long>(item->endDate_),
                    item->image_.c_str());
    return item;
}

}  // namespace tovin
