// The base of every entry in the farm's catalogue.
#pragma once

#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// What shop entries and quests have in common.
class QNFarmCatalogueEntry : public QNBaseModel {
public:
    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    const std::string& getNameEN() const { return nameEN_; }
    void setNameEN(std::string text) { nameEN_ = std::move(text); }
    const std::string& getDescEN() const { return descEN_; }
    void setDescEN(std::string text) { descEN_ = std::move(text); }
    const std::string& getNameVI() const { return nameVI_; }
    void setNameVI(std::string text) { nameVI_ = std::move(text); }
    const std::string& getDescVI() const { return descVI_; }
    void setDescVI(std::string text) { descVI_ = std::move(text); }
    int getImageType() const { return imageType_; }
    void setImageType(int value) { imageType_ = value; }
    // The base name of the entry's pictures.
    const std::string& getImage() const { return image_; }
    void setImage(std::string text) { image_ = std::move(text); }

    // In the player's language.
    std::string displayName() const;

protected:
    void readTexts(Message& message);
    void readPicture(Message& message);

private:
    int metaId_ = 0;
    int metaType_ = 0;
    std::string nameEN_;
    std::string descEN_;
    std::string nameVI_;
    std::string descVI_;
    int imageType_ = 0;
    std::string image_;
};

class QNFarmMeta : public QNFarmCatalogueEntry {
public:
    // Unlocks or locks the entry for a farm of that level.
    void setFlagLock(int level);

    Ken getPrice() const { return price_; }
    void setPrice(Ken value) { price_ = value; }
    // The price that the shop shows.
    Ken getDPrice() const { return dPrice_; }
    void setDPrice(Ken value) { dPrice_ = value; }
    bool getIsUnlock() const { return isUnlock_; }
    void setIsUnlock(bool value) { isUnlock_ = value; }
    bool getIsOnShop() const { return isOnShop_; }
    void setIsOnShop(bool value) { isOnShop_ = value; }
    int getShopLevel() const { return shopLevel_; }
    void setShopLevel(int value) { shopLevel_ = value; }

protected:
    void readPricesAndTexts(Message& message);
    // The end of every record.
    void readShopListing(Message& message);

private:
    Ken price_ = 0;
    Ken dPrice_ = 0;
    bool isUnlock_ = true;
    bool isOnShop_ = false;
    int shopLevel_ = 0;
};

}  // namespace tovin
