#include "Network/LuckySpin/LSSpin.h"

namespace tovin {

void LSSpin::readDefinition(int spinId, Message& message) {
    spinId_ = spinId;
    cost_ = message.readInt();
    newFreeSpin_ = message.readInt();
    freeSpin_ = message.readInt();
    readTexts(message);
    imageUrl_ = message.readStringUTF();
    link_ = message.readStringUTF();
    rewards_ = readList(message, LSReward::parseMessage);
}

int LSSpin::getIndex(int rewardId) const {
    if (rewards_.size() < kWheelFields) return -1;
    for (int field = 0; field < kWheelFields; ++field) {
        if (rewards_[field]->getRewardId() == rewardId) return field;
    }
    return -1;
}

}  // namespace tovin
