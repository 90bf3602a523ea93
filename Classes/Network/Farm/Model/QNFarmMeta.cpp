/*
 * Holds the reading steps that catalogue entries share, and decides whether an entry is unlocked.
 * Derived classes call the readers in the order of their own records.
 */
#include "Network/Farm/Model/QNFarmMeta.h"

#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Support/QNLanguageManager.h"

namespace tovin {

std::string QNFarmCatalogueEntry::displayName() const {
    return langeString(nameVI_, nameEN_);
}

void QNFarmCatalogueEntry::readTexts(Message& message) {
    nameEN_ = message.readStringUTF();
    descEN_ = message.readStringUTF();
    nameVI_ = message.readStringUTF();
    descVI_ = message.readStringUTF();
}

void QNFarmCatalogueEntry::readPicture(Message& message) {
    imageType_ = message.readInt();
    image_ = plainPictureName(message.readStringUTF());
}

void QNFarmMeta::setFlagLock(int level) {
    // Reaching the level is enough: with a shop level of 5, level 5 unlocks and level 4 does not.
    isUnlock_ = level >= shopLevel_;
    if (isUnlock_ && getMetaType() == FarmMetaType::Workshop) {
        // A workshop must pass a second test, and the manager is asked only once the level
        // suffices. Any answer but kMayBuild locks it again.
        isUnlock_ = QNFarmManager::getInstance()->isUnlockWWeapon(getMetaType(), level) == QNFarmManager::kMayBuild;
    }
}

void QNFarmMeta::readPricesAndTexts(Message& message) {
    price_ = message.readLong();
    dPrice_ = message.readLong();
    readTexts(message);
}

void QNFarmMeta::readShopListing(Message& message) {
    readPicture(message);
    // Only 1 puts the entry on sale; any other number keeps it out.
    isOnShop_ = message.readInt() == 1;
    shopLevel_ = message.readInt();
}

}  // namespace tovin
