/*
 * Replaces the wheel in one step from a server message, and finds the position of a reward on it.
 */
#include "Network/LuckySpin/LSSpin.h"

namespace tovin {

bool LSSpin::readDefinition(int spinId, Message& message) {
    const int cost = message.readInt();
    const int newFreeSpin = message.readInt();
    const int freeSpin = message.readInt();
    SpinTexts texts;
    texts.readTexts(message);
    std::string imageUrl = message.readStringUTF();
    std::string link = message.readStringUTF();
    auto rewards = readList(message, LSReward::parseMessage);
    // Everything so far went into locals, so a message that ends early leaves the previous wheel
    // whole instead of half overwritten.
    if (message.isCutOff()) return false;

    spinId_ = spinId;
    cost_ = cost;
    newFreeSpin_ = newFreeSpin;
    freeSpin_ = freeSpin;
    static_cast<SpinTexts&>(*this) = std::move(texts);
    imageUrl_ = std::move(imageUrl);
    link_ = std::move(link);
    rewards_ = std::move(rewards);
    return true;
}

int LSSpin::getIndex(int rewardId) const {
    // Keeps the indexing below in range: 11 rewards give -1 at once, while of 13 only the first 12
    // are searched.
    if (rewards_.size() < kWheelFields) return -1;
    for (int field = 0; field < kWheelFields; ++field) {
        if (rewards_[field]->getRewardId() == rewardId) return field;
    }
    return -1;
}

}  // namespace tovin
