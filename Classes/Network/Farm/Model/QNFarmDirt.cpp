/*
 * Reads a plot and its crop from a message, in the order on the wire, and logs the result.
 */
#include "Network/Farm/Model/QNFarmDirt.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

// The helper is not part of the message, so a new plot reports 0 until setHelperID is called.
Ref<QNFarmDirt> QNFarmDirt::parseMessage(Message& message) {
    auto dirt = makeRef<QNFarmDirt>();
    dirt->dirtId_ = message.readLong();
    dirt->landId_ = message.readLong();
    dirt->userId_ = message.readInt();
    dirt->seedMetaId_ = message.readInt();
    dirt->seedTime_ = message.readLong();
    dirt->harvestNum_ = message.readInt();
    dirt->state_ = message.readInt();
    dirt->seedHalfTime_ = message.readLong();
    dirt->seedFullTime_ = message.readLong();
    dirt->originalHarvestNum_ = message.readInt();
    // PRId64 gives the right format for a 64-bit integer on each platform, where a fixed `%ld`
    // would not.
    QNLog::writeLog("parse dirt %" PRId64 " --> %d %" PRId64 " --> %" PRId64 " --> %" PRId64, dirt->dirtId_,
                    dirt->seedMetaId_, dirt->seedTime_, dirt->seedHalfTime_, dirt->seedFullTime_);
    QNLog::writeLog("parse dirt %" PRId64 " %" PRId64, dirt->dirtId_, dirt->landId_);
    QNLog::writeLog("parse dirt %" PRId64 " harvest %d", dirt->dirtId_, dirt->harvestNum_);
    return dirt;
}

}  // namespace tovin
