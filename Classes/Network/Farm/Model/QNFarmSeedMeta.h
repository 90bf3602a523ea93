// A kind of seed: the crop it becomes, how fast, and how much of it.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmSeedMeta : public Model<QNFarmSeedMeta, QNFarmMeta> {
public:
    QNFarmSeedMeta() { setMetaType(FarmMetaType::Seed); }
    static Ref<QNFarmSeedMeta> parseMessage(Message& message);

    int getHarvestMetaId() const { return harvestMetaId_; }
    void setHarvestMetaId(int value) { harvestMetaId_ = value; }
    std::int64_t getGrowTime() const { return growTime_; }
    void setGrowTime(std::int64_t value) { growTime_ = value; }
    int getHarvestNum() const { return harvestNum_; }
    void setHarvestNum(int value) { harvestNum_ = value; }
    // How long a ripe plot stays healthy.
    std::int64_t getIllTime() const { return illTime_; }
    void setIllTime(std::int64_t value) { illTime_ = value; }
    int getIllHarvestNum() const { return illHarvestNum_; }
    void setIllHarvestNum(int value) { illHarvestNum_ = value; }

private:
    int harvestMetaId_ = 0;
    std::int64_t growTime_ = 0;
    int harvestNum_ = 0;
    std::int64_t illTime_ = 0;
    int illHarvestNum_ = 0;
};

}  // namespace tovin
