/*
 * Reads one gift announcement from a message and logs it.
 */
#include "Network/Model/GameModel/GameGift.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<GameGift> GameGift::parseGift(Message& message) {
    auto gift = makeRef<GameGift>();
    // The value precedes the id on the wire, the reverse of the order in the class, so these reads
    // can't be sorted to match the fields.
    gift->value = message.readInt();
    gift->giftId = message.readInt();
    gift->textEn = message.readStringUTF();
    gift->textVi = message.readStringUTF();
    gift->text3 = message.readStringUTF();
    gift->text4 = message.readStringUTF();
    QNLog::writeLog("receive gift %d en (%s) vi (%s)", gift->giftId, gift->textEn.c_str(), gift->textVi.c_str());
    return gift;
}

}  // namespace tovin
