/*
 * Builds one quest progress record from a message and logs the values it has read.
 */
#include "Network/Farm/Model/QNFarmQuest.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmQuest> QNFarmQuest::parseMessage(Message& message) {
    auto quest = makeRef<QNFarmQuest>();
    // The reads consume the message in sequence, so a changed order or width would put wrong
    // values into the fields after it.
    quest->userId_ = message.readInt();
    quest->questId_ = message.readLong();
    quest->questMetaId_ = message.readInt();
    quest->progress_ = message.readInt();
    quest->doneTime_ = message.readLong();
    quest->checkedTime_ = message.readLong();
    QNLog::writeLog("user quest %d %" PRId64 " %d %d %" PRId64 " %" PRId64, quest->userId_, quest->questId_,
                    quest->questMetaId_, quest->progress_, quest->doneTime_, quest->checkedTime_);
    return quest;
}

}  // namespace tovin
