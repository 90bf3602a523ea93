// The offers in the players' shops: of horses, fame points, farm goods and weapons.
#pragma once

#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

// What every offer has. A buyer id above 0 means sold, an advertise value above 0 advertised.
class MarketOffer {
public:
    // Looks at isAvailable_ alone: 2 gives true, while 0, 1 or 3 give false, whatever the buyer id
    // is.
    bool isBought() const { return isAvailable_ == 2; }

    std::int64_t getMarketId() const { return marketId_; }
    // MarketList finds an offer by this id, so changing it on a listed offer changes the key that
    // the offer answers to.
    void setMarketId(std::int64_t value) { marketId_ = value; }
    std::int64_t getSaleTime() const { return saleTime_; }
    void setSaleTime(std::int64_t value) { saleTime_ = value; }
    std::int64_t getOffSaleTime() const { return offSaleTime_; }
    void setOffSaleTime(std::int64_t value) { offSaleTime_ = value; }
    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    int getSellerId() const { return sellerId_; }
    void setSellerId(int value) { sellerId_ = value; }
    int getSellerAvatar() const { return sellerAvatar_; }
    void setSellerAvatar(int value) { sellerAvatar_ = value; }
    const std::string& getSellerName() const { return sellerName_; }
    void setSellerName(std::string text) { sellerName_ = std::move(text); }
    int getBuyerId() const { return buyerId_; }
    void setBuyerId(int value) { buyerId_ = value; }
    int getBuyerAvatar() const { return buyerAvatar_; }
    void setBuyerAvatar(int value) { buyerAvatar_ = value; }
    const std::string& getBuyerName() const { return buyerName_; }
    void setBuyerName(std::string text) { buyerName_ = std::move(text); }
    std::int64_t getAdvertise() const { return advertise_; }
    void setAdvertise(std::int64_t value) { advertise_ = value; }
    int getShopPosition() const { return shopPosition_; }
    // MarketList::findInSlot compares this together with the seller id, so a new position moves a
    // listed offer to another slot for such lookups.
    void setShopPosition(int value) { shopPosition_ = value; }
    int getIsAvailable() const { return isAvailable_; }
    void setIsAvailable(int value) { isAvailable_ = value; }

protected:
    void readOffer(Message& message);

private:
    // Stays -1 until read or set. Offers left at -1 share a key, so adding a second one to a
    // MarketList overwrites the data of the first.
    std::int64_t marketId_ = -1;
    std::int64_t saleTime_ = 0;
    std::int64_t offSaleTime_ = 0;
    int price_ = 0;
    int sellerId_ = 0;
    int sellerAvatar_ = 0;
    std::string sellerName_;
    int buyerId_ = 0;
    int buyerAvatar_ = 0;
    std::string buyerName_;
    std::int64_t advertise_ = 0;
    int shopPosition_ = 0;
    int isAvailable_ = 0;
};

// Has a horse id from one base and a market id from the other. MarketList goes by the market id,
// so removal by horse id needs a search of its own.
class HorseInShop : public Model<HorseInShop, GameHorseProfile>, public MarketOffer {
public:
    static Ref<HorseInShop> parseMessage(Message& message);
    // Replaces the horse and the offer fields together, buyer and availability included, while the
    // object itself and its place in a list stay.
    void copyData(const Ref<HorseInShop>& other) {
        if (other) *this = *other;
    }
};

class FameInShop : public Model<FameInShop>, public MarketOffer {
public:
    static Ref<FameInShop> parseMessage(Message& message);
    // The market id is copied too, which changes nothing in MarketList::add, as the two ids are
    // equal there.
    void copyData(const Ref<FameInShop>& other) {
        if (other) *this = *other;
    }

    int getFamePoint() const { return famePoint_; }
    void setFamePoint(int value) { famePoint_ = value; }

private:
    int famePoint_ = 0;
};

// Also the base of WeaponInShop, so a field added here appears in weapons as well, and a read
// added to readGoods must suit both records.
class FarmInShop : public Model<FarmInShop>, public MarketOffer {
public:
    static Ref<FarmInShop> parseMessage(Message& message);
    void copyData(const Ref<FarmInShop>& other) {
        if (other) *this = *other;
    }

    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }
    std::int64_t getObjectId() const { return objectId_; }
    void setObjectId(std::int64_t value) { objectId_ = value; }

protected:
    // The offer and the goods, up to the object id.
    void readGoods(Message& message);

private:
    int metaType_ = 0;
    int metaId_ = 0;
    int num_ = 0;
    // Private, so WeaponInShop saves and restores it through the accessors. A weapon fresh from a
    // message still has the 0.
    std::int64_t objectId_ = 0;
};

// Its record has no object id.
class WeaponInShop : public Model<WeaponInShop, FarmInShop> {
public:
    static Ref<WeaponInShop> parseMessage(Message& message);
    // Takes over the other's data except the object id; a plain copy would reset it to the 0 of a
    // parsed weapon.
    void copyData(const Ref<WeaponInShop>& other);
};

}  // namespace tovin
