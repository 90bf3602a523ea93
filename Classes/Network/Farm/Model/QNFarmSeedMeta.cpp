/*
 * Builds a seed kind from a message whose fields come in another order than the members.
 */
#include "Network/Farm/Model/QNFarmSeedMeta.h"

namespace tovin {

Ref<QNFarmSeedMeta> QNFarmSeedMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmSeedMeta>();
    meta->setMetaId(message.readInt());
    meta->readPricesAndTexts(message);
    // Both times are 64-bit and stand between ints, so their places matter.
    meta->growTime_ = message.readLong();
    meta->harvestMetaId_ = message.readInt();
    meta->illTime_ = message.readLong();
    meta->harvestNum_ = message.readInt();
    meta->illHarvestNum_ = message.readInt();
    meta->readShopListing(message);
    return meta;
}

}  // namespace tovin
