/*
 * Reads the shop offers of the four kinds of goods from messages. Each parser first has readOffer
 * take the fields that the kinds share, then reads what its own kind adds. Farm goods and weapons
 * also share readGoods, and a listed weapon keeps its object id when newer data is copied into it.
 */
#include "Network/Market/MarketOffers.h"

#include "Support/QNLog.h"

namespace tovin {

// Fields are taken in sequence, so a read that is moved or gets another width shifts whatever
// follows. The widths differ: price is an int right after three longs, and advertise is a long
// between the buyer's name and the position.
void MarketOffer::readOffer(Message& message) {
    marketId_ = message.readLong();
    saleTime_ = message.readLong();
    offSaleTime_ = message.readLong();
    price_ = message.readInt();
    sellerId_ = message.readInt();
    sellerAvatar_ = message.readInt();
    sellerName_ = message.readStringUTF();
    buyerId_ = message.readInt();
    buyerAvatar_ = message.readInt();
    buyerName_ = message.readStringUTF();
    advertise_ = message.readLong();
    shopPosition_ = message.readInt();
    isAvailable_ = message.readInt();
}

Ref<HorseInShop> HorseInShop::parseMessage(Message& message) {
    auto offer = makeRef<HorseInShop>();
    offer->readOffer(message);
    offer->readHorse(message);
    QNLog::writeLog("Parse horse in shop metaId %d horseindex %d ", offer->metaId, offer->equipIndex);
    return offer;
}

Ref<FameInShop> FameInShop::parseMessage(Message& message) {
    auto offer = makeRef<FameInShop>();
    offer->readOffer(message);
    offer->famePoint_ = message.readInt();
    QNLog::writeLog("Parse fame in shop famePoint %d price %d ", offer->famePoint_, offer->getPrice());
    return offer;
}

void FarmInShop::readGoods(Message& message) {
    readOffer(message);
    metaType_ = message.readInt();
    metaId_ = message.readInt();
    // Stops here because the object id comes next for farm goods only; reading it for a weapon
    // would run past the weapon's fields.
    num_ = message.readInt();
}

Ref<FarmInShop> FarmInShop::parseMessage(Message& message) {
    auto offer = makeRef<FarmInShop>();
    offer->readGoods(message);
    offer->objectId_ = message.readLong();
    // The conversions to long long and long match %lld and %ld, whichever type std::int64_t is on
    // the platform.
    QNLog::writeLog("Parse farm in shop metaType %d metaId %d num %d objectId %lld price %ld", offer->metaType_,
                    offer->metaId_, offer->num_, static_cast<long long>(offer->objectId_), long{offer->getPrice()});
    return offer;
}

Ref<WeaponInShop> WeaponInShop::parseMessage(Message& message) {
    auto offer = makeRef<WeaponInShop>();
    offer->readGoods(message);
    QNLog::writeLog("Parse weapon in shop metaType %d metaId %d num %d price %ld", offer->getMetaType(),
                    offer->getMetaId(), offer->getNum(), long{offer->getPrice()});
    return offer;
}

void WeaponInShop::copyData(const Ref<WeaponInShop>& other) {
    if (!other) return;
    // Saved before the assignment overwrites it. A known weapon with object id 77 that meets a
    // freshly parsed one with 0 takes the new price and still has 77.
    const std::int64_t objectId = getObjectId();
    *this = *other;
    setObjectId(objectId);
}

}  // namespace tovin
