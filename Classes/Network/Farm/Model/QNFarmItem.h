// A building, plot or decoration that a player owns.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNFarmItem : public Model<QNFarmItem> {
public:
    static Ref<QNFarmItem> parseMessage(Message& message);
    // Reads the slots and the protection, also when there is no item to take them.
    static void parseExtraMessage(QNFarmItem* item, Message& message);

    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    std::int64_t getItemID() const { return itemID_; }
    void setItemID(std::int64_t value) { itemID_ = value; }
    // The index of the item's cell; negative while it is kept off the farm.
    int getPosX() const { return posX_; }
    void setPosX(int value) { posX_ = value; }
    int getPosY() const { return posY_; }
    void setPosY(int value) { posY_ = value; }
    int getPosZ() const { return posZ_; }
    void setPosZ(int value) { posZ_ = value; }
    // When the last upgrade began.
    std::int64_t getUpgradeTime() const { return upgradeTime_; }
    void setUpgradeTime(std::int64_t value) { upgradeTime_ = value; }
    std::int64_t getNextUpgradeTime() const { return nextUpgradeTime_; }
    void setNextUpgradeTime(std::int64_t value) { nextUpgradeTime_ = value; }
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }
    // All the production slots of a workshop.
    int getSlotExpand() const { return slotExpand_; }
    void setSlotExpand(int value) { slotExpand_ = value; }
    int getProtectionMetaId() const { return protectionMetaId_; }
    void setProtectionMetaId(int value) { protectionMetaId_ = value; }
    std::int64_t getProtectionTime() const { return protectionTime_; }
    void setProtectionTime(std::int64_t value) { protectionTime_ = value; }

private:
    int metaId_ = 0;
    int metaType_ = 0;
    int userId_ = 0;
    std::int64_t itemID_ = 0;
    int posX_ = 0;
    int posY_ = 0;
    int posZ_ = 0;
    std::int64_t upgradeTime_ = 0;
    std::int64_t nextUpgradeTime_ = 0;
    int num_ = 0;
    int slotExpand_ = 0;
    int protectionMetaId_ = 0;
    std::int64_t protectionTime_ = 0;
};

}  // namespace tovin
