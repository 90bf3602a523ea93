/*
 * Reads one usage record and logs its type, kind and cell.
 */
#include "Network/Farm/Model/QNFarmItemProductUsage.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmItemProductUsage> QNFarmItemProductUsage::parseMessage(Message& message) {
    auto usage = makeRef<QNFarmItemProductUsage>();
    usage->userId_ = message.readInt();
    usage->metaId_ = message.readInt();
    usage->metaType_ = message.readInt();
    // Replaces the default of -1, which marks a usage that has not been given a cell, as 0 could
    // be one.
    usage->pos_ = message.readInt();
    usage->time_ = message.readLong();
    QNLog::writeLog("my product item usage %d %d %d", usage->metaType_, usage->metaId_, usage->pos_);
    return usage;
}

}  // namespace tovin
