// One field of the lucky wheel.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// A name and a description in English, Vietnamese, Chinese and German.
class SpinTexts {
public:
    // Consumes eight strings, the four names before the four descriptions, and overwrites the
    // texts held so far.
    void readTexts(Message& message);

    // Gives a reference into this object, as the other text getters do: a later setter or
    // readTexts changes what it shows, and it must not outlive the object.
    const std::string& getNameEn() const { return nameEn_; }
    void setNameEn(std::string text) { nameEn_ = std::move(text); }
    const std::string& getNameVn() const { return nameVn_; }
    void setNameVn(std::string text) { nameVn_ = std::move(text); }
    const std::string& getNameCh() const { return nameCh_; }
    void setNameCh(std::string text) { nameCh_ = std::move(text); }
    const std::string& getNameGm() const { return nameGm_; }
    void setNameGm(std::string text) { nameGm_ = std::move(text); }
    const std::string& getDescEn() const { return descEn_; }
    void setDescEn(std::string text) { descEn_ = std::move(text); }
    const std::string& getDescVn() const { return descVn_; }
    void setDescVn(std::string text) { descVn_ = std::move(text); }
    const std::string& getDescCh() const { return descCh_; }
    void setDescCh(std::string text) { descCh_ = std::move(text); }
    const std::string& getDescGm() const { return descGm_; }
    void setDescGm(std::string text) { descGm_ = std::move(text); }

private:
    std::string nameEn_;
    std::string nameVn_;
    std::string nameCh_;
    std::string nameGm_;
    std::string descEn_;
    std::string descVn_;
    std::string descCh_;
    std::string descGm_;
};

// Type 4 is the blank. Only a reward that was won has a gift code.
class LSReward : public Model<LSReward>, public SpinTexts {
public:
    static Ref<LSReward> parseMessage(Message& message);
    // Assigns the whole object, so the texts and the gift code come along and a new field needs no
    // change here. Null leaves this reward as it was.
    void copyData(const Ref<LSReward>& other) {
        if (other) *this = *other;
    }

    std::int64_t getRewardId() const { return rewardId_; }
    void setRewardId(std::int64_t value) { rewardId_ = value; }
    int getSpinId() const { return spinId_; }
    void setSpinId(int value) { spinId_ = value; }
    const std::string& getAvatar() const { return avatar_; }
    void setAvatar(std::string text) { avatar_ = std::move(text); }
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& getExtra() const { return extra_; }
    void setExtra(std::string text) { extra_ = std::move(text); }
    int getPercent() const { return percent_; }
    void setPercent(int value) { percent_ = value; }
    int getQuantity() const { return quantity_; }
    void setQuantity(int value) { quantity_ = value; }
    int getSlot() const { return slot_; }
    void setSlot(int value) { slot_ = value; }
    const std::string& getGiftCode() const { return giftCode_; }
    void setGiftCode(std::string text) { giftCode_ = std::move(text); }

private:
    // Read with readLong, the only number in a reward that is 64 bits wide on the wire.
    std::int64_t rewardId_ = 0;
    int spinId_ = 0;
    std::string avatar_;
    int type_ = 0;
    std::string extra_;
    int percent_ = 0;
    int quantity_ = 0;
    // Plays no part in LSSpin::getIndex, which goes by the position in the reward list and not by
    // this value.
    int slot_ = 0;
    // Not filled by parseMessage. The handler of a used spin sets it from the string that follows
    // the reward in that reply.
    std::string giftCode_;
};

}  // namespace tovin
