/*
 * Builds a horse from one record by reading its fields in turn, then logs its ids, kind and
 * experience. The reads carry no names, so their order is the layout of the record.
 */
#include "Network/Farm/Model/QNFarmHorse.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmHorse> QNFarmHorse::parseMessage(Message& message) {
    auto horse = makeRef<QNFarmHorse>();
    horse->userId_ = message.readInt();
    horse->horseId_ = message.readLong();
    horse->name_ = message.readStringUTF();
    horse->metaId_ = message.readInt();
    horse->bornTime_ = message.readLong();
    horse->barnId_ = message.readLong();
    horse->exp_ = message.readLong();
    horse->exportTime_ = message.readLong();
    horse->lastEatTime_ = message.readLong();
    horse->nextEatTime_ = message.readLong();
    // The meal's meta id comes after its next time, but the training's comes before its own, so
    // these lines cannot be regrouped to look alike.
    horse->eatingHarvestMetaId_ = message.readInt();
    horse->lastTrainingTime_ = message.readLong();
    horse->trainingItemMetaId_ = message.readInt();
    horse->nextTrainingTime_ = message.readLong();
    horse->lastSleepTime_ = message.readLong();
    horse->nextSleepTime_ = message.readLong();
    horse->state_ = message.readInt();
    QNLog::writeLog("parse horse %" PRId64 " %" PRId64 " %d %" PRId64, horse->horseId_, horse->barnId_, horse->metaId_,
                    horse->exp_);
    return horse;
}

}  // namespace tovin
