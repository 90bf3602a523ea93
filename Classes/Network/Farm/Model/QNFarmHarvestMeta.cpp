/*
 * Builds a crop's catalogue entry from a message, which carries no type because the constructor
 * has already set it.
 */
#include "Network/Farm/Model/QNFarmHarvestMeta.h"

namespace tovin {

Ref<QNFarmHarvestMeta> QNFarmHarvestMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmHarvestMeta>();
    meta->setMetaId(message.readInt());
    meta->readPricesAndTexts(message);
    meta->seedMetaId_ = message.readInt();
    meta->eatenTime_ = message.readLong();
    meta->eatenExp_ = message.readLong();
    meta->readShopListing(message);
    return meta;
}

}  // namespace tovin
