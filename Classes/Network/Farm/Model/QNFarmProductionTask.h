// One production in a weapon workshop.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Ties a recipe to the workshop that produces it, by ids alone. The workshop's item id and the
// task's own id are both 64 bits wide, and the recipe's id is an int.
class QNFarmProductionTask : public Model<QNFarmProductionTask> {
public:
    static Ref<QNFarmProductionTask> parseMessage(Message& message);

    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    // The workshop.
    std::int64_t getItemId() const { return itemId_; }
    void setItemId(std::int64_t value) { itemId_ = value; }
    int getRecipeId() const { return recipeId_; }
    void setRecipeId(int value) { recipeId_ = value; }
    std::int64_t getTaskId() const { return taskId_; }
    void setTaskId(std::int64_t value) { taskId_ = value; }
    std::int64_t getStartTime() const { return startTime_; }
    void setStartTime(std::int64_t value) { startTime_ = value; }
    // When the production ends.
    std::int64_t getTaskTime() const { return taskTime_; }
    void setTaskTime(std::int64_t value) { taskTime_ = value; }

private:
    int userId_ = 0;
    std::int64_t itemId_ = 0;
    int recipeId_ = 0;
    std::int64_t taskId_ = 0;
    std::int64_t startTime_ = 0;
    // A point in time and not a duration: a task with start 1000 and task time 1600 runs for 600.
    std::int64_t taskTime_ = 0;
};

}  // namespace tovin
