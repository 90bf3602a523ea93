// The horses that the player may sell or give, and those received as gifts.
#pragma once

#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

// The minimum price is also what the game itself pays for the horse.
class HorseForSale : public Model<HorseForSale, GameHorseProfile> {
public:
    static Ref<HorseForSale> parseMessage(Message& message);
    // Overwrites this object in place, so code that holds a Ref to it sees the new prices too.
    // MarketList::add relies on this for a horse it already has. Null changes nothing.
    void copyData(const Ref<HorseForSale>& other) {
        if (other) *this = *other;
    }

    Ken getMinPrice() const { return minPrice_; }
    void setMinPrice(Ken value) { minPrice_ = value; }
    Ken getMaxPrice() const { return maxPrice_; }
    void setMaxPrice(Ken value) { maxPrice_ = value; }

private:
    // A horse built without parseMessage has both prices at 0 until the setters run.
    Ken minPrice_ = 0;
    Ken maxPrice_ = 0;
};

// Not a MarketOffer, so MarketList knows a gift by its horseId and not by giftId_. Two gifts with
// the same horse id share one entry, where the later one's data replaces the earlier's.
class HorseAsGift : public Model<HorseAsGift, GameHorseProfile> {
public:
    static Ref<HorseAsGift> parseMessage(Message& message);
    // Copies the gift id along with the rest, so a listed entry can change its gift id while its
    // key stays.
    void copyData(const Ref<HorseAsGift>& other) {
        if (other) *this = *other;
    }

    std::int64_t getGiftId() const { return giftId_; }
    void setGiftId(std::int64_t value) { giftId_ = value; }
    std::int64_t getGiftTime() const { return giftTime_; }
    void setGiftTime(std::int64_t value) { giftTime_ = value; }
    int getSenderId() const { return senderId_; }
    void setSenderId(int value) { senderId_ = value; }
    int getReceiverId() const { return receiverId_; }
    void setReceiverId(int value) { receiverId_ = value; }
    int getSenderAvatar() const { return senderAvatar_; }
    void setSenderAvatar(int value) { senderAvatar_ = value; }
    const std::string& getSenderName() const { return senderName_; }
    void setSenderName(std::string text) { senderName_ = std::move(text); }
    const std::string& getSenderMessage() const { return senderMessage_; }
    void setSenderMessage(std::string text) { senderMessage_ = std::move(text); }
    // Passed on as the number that was read, without a test such as MarketOffer::isBought.
    int getIsAvailable() const { return isAvailable_; }
    void setIsAvailable(int value) { isAvailable_ = value; }

private:
    std::int64_t giftId_ = 0;
    std::int64_t giftTime_ = 0;
    int senderId_ = 0;
    int receiverId_ = 0;
    int senderAvatar_ = 0;
    std::string senderName_;
    std::string senderMessage_;
    int isAvailable_ = 0;
};

}  // namespace tovin
