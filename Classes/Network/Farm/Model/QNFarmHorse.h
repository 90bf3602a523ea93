// A foal that grows up in a barn.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Holds the state of one horse. parseMessage fills the private fields directly, and the setters
// let other code change them later, one at a time, with no checks and no effect on related fields.
// A change that spans several fields, such as the start of a meal, therefore takes several calls.
class QNFarmHorse : public Model<QNFarmHorse> {
public:
    // Reads from the message's current position and stops just after the record, which lets a list
    // of horses be read back to back.
    static Ref<QNFarmHorse> parseMessage(Message& message);

    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getState() const { return state_; }
    void setState(int value) { state_ = value; }
    std::int64_t getBarnId() const { return barnId_; }
    void setBarnId(std::int64_t value) { barnId_ = value; }
    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    std::int64_t getHorseId() const { return horseId_; }
    // The profile files a horse under a key taken from this id at the time of storing. Setting
    // another id here does not refile it.
    void setHorseId(std::int64_t value) { horseId_ = value; }
    std::int64_t getBornTime() const { return bornTime_; }
    void setBornTime(std::int64_t value) { bornTime_ = value; }
    const std::string& getName() const { return name_; }
    // The text is taken by value and moved in, so a caller that hands over a temporary avoids a
    // copy.
    void setName(std::string text) { name_ = std::move(text); }
    std::int64_t getExp() const { return exp_; }
    void setExp(std::int64_t value) { exp_ = value; }
    std::int64_t getExportTime() const { return exportTime_; }
    void setExportTime(std::int64_t value) { exportTime_ = value; }
    // A meal, a sleep and a training each run from their "last" time to their "next" time.
    std::int64_t getLastEatTime() const { return lastEatTime_; }
    void setLastEatTime(std::int64_t value) { lastEatTime_ = value; }
    int getEatingHarvestMetaId() const { return eatingHarvestMetaId_; }
    void setEatingHarvestMetaId(int value) { eatingHarvestMetaId_ = value; }
    std::int64_t getnextEatTime() const { return nextEatTime_; }
    // The small "n" after "set" and "get" is part of the name, here as for sleep and training.
    void setnextEatTime(std::int64_t value) { nextEatTime_ = value; }
    std::int64_t getLastSleepTime() const { return lastSleepTime_; }
    void setLastSleepTime(std::int64_t value) { lastSleepTime_ = value; }
    std::int64_t getnextSleepTime() const { return nextSleepTime_; }
    void setnextSleepTime(std::int64_t value) { nextSleepTime_ = value; }
    std::int64_t getLastTrainingTime() const { return lastTrainingTime_; }
    void setLastTrainingTime(std::int64_t value) { lastTrainingTime_ = value; }
    int getTrainingItemMetaId() const { return trainingItemMetaId_; }
    void setTrainingItemMetaId(int value) { trainingItemMetaId_ = value; }
    std::int64_t getnextTrainingTime() const { return nextTrainingTime_; }
    void setnextTrainingTime(std::int64_t value) { nextTrainingTime_ = value; }
    // The friends who fed or trained it.
    const std::vector<int>& getHelperList() const { return helperList_; }
    // Replaces the whole list; to add one helper, copy the current list, extend it and set it
    // again.
    void setHelperList(std::vector<int> userIds) { helperList_ = std::move(userIds); }

private:
    int metaId_ = 0;
    int state_ = 0;
    std::int64_t barnId_ = 0;
    int userId_ = 0;
    std::int64_t horseId_ = 0;
    std::int64_t bornTime_ = 0;
    std::string name_;
    std::int64_t exp_ = 0;
    std::int64_t exportTime_ = 0;
    std::int64_t lastEatTime_ = 0;
    int eatingHarvestMetaId_ = 0;
    std::int64_t nextEatTime_ = 0;
    std::int64_t lastSleepTime_ = 0;
    std::int64_t nextSleepTime_ = 0;
    std::int64_t lastTrainingTime_ = 0;
    int trainingItemMetaId_ = 0;
    std::int64_t nextTrainingTime_ = 0;
    // Not part of the record that parseMessage reads, so it stays empty on a parsed horse until
    // setHelperList is called.
    std::vector<int> helperList_;
};

}  // namespace tovin
