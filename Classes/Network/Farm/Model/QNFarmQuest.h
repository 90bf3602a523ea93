// A player's progress on one achievement.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// A plain record: parseMessage fills it from the wire, and the setters store a value without
// touching the other fields. Setting the progress, for example, does not mark the quest as done.
class QNFarmQuest : public Model<QNFarmQuest> {
public:
    static Ref<QNFarmQuest> parseMessage(Message& message);

    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    std::int64_t getQuestId() const { return questId_; }
    void setQuestId(std::int64_t value) { questId_ = value; }
    int getQuestMetaId() const { return questMetaId_; }
    void setQuestMetaId(int value) { questMetaId_ = value; }
    int getProgress() const { return progress_; }
    void setProgress(int value) { progress_ = value; }
    // 0 while the quest is open.
    std::int64_t getDoneTime() const { return doneTime_; }
    void setDoneTime(std::int64_t value) { doneTime_ = value; }
    // 0 until its reward is claimed.
    std::int64_t getCheckedTime() const { return checkedTime_; }
    void setCheckedTime(std::int64_t value) { checkedTime_ = value; }

private:
    int userId_ = 0;
    std::int64_t questId_ = 0;
    // claimFarmQuestReward takes this number, not the 64-bit questId_.
    int questMetaId_ = 0;
    int progress_ = 0;
    // Both times start at 0, so a quest that has not been filled in reads as open and unclaimed.
    std::int64_t doneTime_ = 0;
    std::int64_t checkedTime_ = 0;
};

}  // namespace tovin
