// A produced item that has been put to use on a cell of a farm.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNFarmItemProductUsage : public Model<QNFarmItemProductUsage> {
public:
    static Ref<QNFarmItemProductUsage> parseMessage(Message& message);

    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    int getPos() const { return pos_; }
    void setPos(int value) { pos_ = value; }
    std::int64_t getTime() const { return time_; }
    void setTime(std::int64_t value) { time_ = value; }

private:
    int metaId_ = 0;
    int metaType_ = 0;
    int userId_ = 0;
    int pos_ = -1;
    std::int64_t time_ = 0;
};

}  // namespace tovin
