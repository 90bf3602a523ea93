// A kind of building, decoration or other thing that can stand on a farm.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmItemMeta : public Model<QNFarmItemMeta, QNFarmMeta> {
public:
    static Ref<QNFarmItemMeta> parseMessage(Message& message);

    // The entry's place in its chain of upgrades.
    int getMetaLevel() const { return metaLevel_; }
    void setMetaLevel(int value) { metaLevel_ = value; }
    // Width and height are the footprint in cells; the depth is for drawing.
    int getWidth() const { return width_; }
    void setWidth(int value) { width_ = value; }
    int getHeight() const { return height_; }
    void setHeight(int value) { height_ = value; }
    int getDepth() const { return depth_; }
    void setDepth(int value) { depth_ = value; }
    int getCapacity() const { return capacity_; }
    void setCapacity(int value) { capacity_ = value; }
    int getLevel() const { return level_; }
    void setLevel(int value) { level_ = value; }
    int getHP() const { return hp_; }
    void setHP(int value) { hp_ = value; }
    std::int64_t getUpgradeTime() const { return upgradeTime_; }
    void setUpgradeTime(std::int64_t value) { upgradeTime_ = value; }
    int getUpgradeCost() const { return upgradeCost_; }
    void setUpgradeCost(int value) { upgradeCost_ = value; }
    // 0 at the end of the chain.
    int getUpgradeMetaId() const { return upgradeMetaId_; }
    void setUpgradeMetaId(int value) { upgradeMetaId_ = value; }
    int getUpgradeMetaType() const { return upgradeMetaType_; }
    void setUpgradeMetaType(int value) { upgradeMetaType_ = value; }

private:
    int metaLevel_ = 1;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    int capacity_ = 0;
    int level_ = 0;
    int hp_ = 0;
    std::int64_t upgradeTime_ = 0;
    int upgradeCost_ = 0;
    int upgradeMetaId_ = 0;
    int upgradeMetaType_ = 0;
};

}  // namespace tovin
