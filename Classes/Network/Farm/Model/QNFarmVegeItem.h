// The entries of the farm's inventory: how many of one kind a player holds.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Seeds and crops; also the base of the other two.
class QNFarmVegeItem : public Model<QNFarmVegeItem> {
public:
    static Ref<QNFarmVegeItem> parseMessage(Message& message);

    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }
    // Takes away when the count is negative.
    void addNum(std::int64_t count);

protected:
    void read(Message& message);

private:
    int metaId_ = 0;
    int metaType_ = 0;
    int userId_ = 0;
    int num_ = 0;
};

// Tools.
class QNFarmConsumableItem : public Model<QNFarmConsumableItem, QNFarmVegeItem> {
public:
    static Ref<QNFarmConsumableItem> parseMessage(Message& message);
};

// What the workshops produce.
class QNFarmItemProduct : public Model<QNFarmItemProduct, QNFarmVegeItem> {
public:
    static Ref<QNFarmItemProduct> parseMessage(Message& message);
};

}  // namespace tovin
