// A field plot and what grows on it.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNFarmDirt : public Model<QNFarmDirt> {
public:
    static Ref<QNFarmDirt> parseMessage(Message& message);

    // 0 while nothing is planted.
    int getSeedMetaId() const { return seedMetaId_; }
    void setSeedMetaId(int value) { seedMetaId_ = value; }
    int getState() const { return state_; }
    void setState(int value) { state_ = value; }
    std::int64_t getSeedTime() const { return seedTime_; }
    void setSeedTime(std::int64_t value) { seedTime_ = value; }
    std::int64_t getSeedHalfTime() const { return seedHalfTime_; }
    void setSeedHalfTime(std::int64_t value) { seedHalfTime_ = value; }
    std::int64_t getSeedFullTime() const { return seedFullTime_; }
    void setSeedFullTime(std::int64_t value) { seedFullTime_ = value; }
    // The id of the placed item that this plot is.
    std::int64_t getLandId() const { return landId_; }
    void setLandId(std::int64_t value) { landId_ = value; }
    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    std::int64_t getDirtId() const { return dirtId_; }
    void setDirtId(std::int64_t value) { dirtId_ = value; }
    // The crops that are left, of those the plot yielded at first.
    int getHarvestNum() const { return harvestNum_; }
    void setHarvestNum(int value) { harvestNum_ = value; }
    int getOriginalHarvestNum() const { return originalHarvestNum_; }
    void setOriginalHarvestNum(int value) { originalHarvestNum_ = value; }
    // The friend who helped here, or 0.
    int getHelperID() const { return helperID_; }
    void setHelperID(int value) { helperID_ = value; }

private:
    int seedMetaId_ = 0;
    int state_ = 0;
    std::int64_t seedTime_ = 0;
    std::int64_t seedHalfTime_ = 0;
    std::int64_t seedFullTime_ = 0;
    std::int64_t landId_ = 0;
    int userId_ = 0;
    std::int64_t dirtId_ = 0;
    int harvestNum_ = 0;
    int originalHarvestNum_ = 0;
    int helperID_ = 0;
};

}  // namespace tovin
