// A kind of tool that is used up: how long its use takes and what experience it gives.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmConsumableItemMeta : public Model<QNFarmConsumableItemMeta, QNFarmMeta> {
public:
    static Ref<QNFarmConsumableItemMeta> parseMessage(Message& message);

    std::int64_t getConsumedTime() const { return consumedTime_; }
    void setConsumedTime(std::int64_t value) { consumedTime_ = value; }
    std::int64_t getConsumedExp() const { return consumedExp_; }
    void setConsumedExp(std::int64_t value) { consumedExp_ = value; }

private:
    std::int64_t consumedTime_ = 0;
    std::int64_t consumedExp_ = 0;
};

}  // namespace tovin
