/*
 * Reads one production task, field by field in the order of the record, where the workshop's id
 * comes before the recipe and the task's own id.
 */
#include "Network/Farm/Model/QNFarmProductionTask.h"

namespace tovin {

Ref<QNFarmProductionTask> QNFarmProductionTask::parseMessage(Message& message) {
    auto task = makeRef<QNFarmProductionTask>();
    task->userId_ = message.readInt();
    task->itemId_ = message.readLong();
    task->recipeId_ = message.readInt();
    task->taskId_ = message.readLong();
    task->startTime_ = message.readLong();
    task->taskTime_ = message.readLong();
    return task;
}

}  // namespace tovin
