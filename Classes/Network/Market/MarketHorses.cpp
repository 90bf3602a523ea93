/*
 * Builds horses for sale and gift horses from a message, taking the fields in the order in which
 * they lie there.
 */
#include "Network/Market/MarketHorses.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<HorseForSale> HorseForSale::parseMessage(Message& message) {
    auto horse = makeRef<HorseForSale>();
    // The horse record leads here and the two prices follow it; reading them first would take
    // horse data for prices.
    horse->readHorse(message);
    horse->minPrice_ = message.readLong();
    horse->maxPrice_ = message.readLong();
    QNLog::writeLog("Parse horse can sell metaId %d %s horseindex %d ", horse->metaId, horse->name.c_str(),
                    horse->equipIndex);
    return horse;
}

Ref<HorseAsGift> HorseAsGift::parseMessage(Message& message) {
    auto gift = makeRef<HorseAsGift>();
    gift->giftId_ = message.readLong();
    gift->giftTime_ = message.readLong();
    gift->senderId_ = message.readInt();
    gift->receiverId_ = message.readInt();
    gift->senderAvatar_ = message.readInt();
    gift->senderName_ = message.readStringUTF();
    gift->senderMessage_ = message.readStringUTF();
    gift->isAvailable_ = message.readInt();
    // In a gift the horse comes last, after the sender's message and the availability value.
    gift->readHorse(message);
    QNLog::writeLog("Parse horse in shop metaId %d horseindex %d ", gift->metaId, gift->equipIndex);
    return gift;
}

}  // namespace tovin
