/*
 * Reads a reward and its texts from a message, where the order of the reads is the wire format, so
 * no read can be moved, added or dropped unless the server's layout changes too.
 */
#include "Network/LuckySpin/LSReward.h"

namespace tovin {

void SpinTexts::readTexts(Message& message) {
    nameEn_ = message.readStringUTF();
    nameVn_ = message.readStringUTF();
    nameCh_ = message.readStringUTF();
    nameGm_ = message.readStringUTF();
    descEn_ = message.readStringUTF();
    descVn_ = message.readStringUTF();
    descCh_ = message.readStringUTF();
    descGm_ = message.readStringUTF();
}

// Leaves the gift code empty, since the rewards of a wheel definition carry none.
Ref<LSReward> LSReward::parseMessage(Message& message) {
    auto reward = makeRef<LSReward>();
    reward->rewardId_ = message.readLong();
    reward->spinId_ = message.readInt();
    reward->readTexts(message);
    reward->avatar_ = message.readStringUTF();
    reward->type_ = message.readInt();
    reward->extra_ = message.readStringUTF();
    reward->percent_ = message.readInt();
    reward->quantity_ = message.readInt();
    reward->slot_ = message.readInt();
    return reward;
}

}  // namespace tovin
