// The prizes of a finished product, and the player's own.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The one prize that stands apart in QNAuctionPrizeDetail. Unlike the secondary prizes it has a
// public address, an order and a status, and no rank.
class QNAuctionPrimaryPrize : public Model<QNAuctionPrimaryPrize> {
public:
    static Ref<QNAuctionPrimaryPrize> parseMess(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    const std::string& getAddressPublic() const { return addressPublic_; }
    void setAddressPublic(std::string text) { addressPublic_ = std::move(text); }
    std::int64_t getCreateDate() const { return createDate_; }
    void setCreateDate(std::int64_t value) { createDate_ = value; }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    const std::string& getOrder() const { return order_; }
    void setOrder(std::string text) { order_ = std::move(text); }
    int getStatus() const { return status_; }
    void setStatus(int value) { status_ = value; }

private:
    std::string userName_;
    int avatar_ = 0;
    std::string addressPublic_;
    // In seconds, as parseMess divides the milliseconds received by 1000: 5999 becomes 5.
    std::int64_t createDate_ = 0;
    // Whole units; a fraction in the message is cut off towards zero.
    Ken amount_ = 0;
    std::string order_;
    int status_ = 0;
};

// One entry of the list in QNAuctionPrizeDetail. It holds two separate amounts and a rank.
class QNAuctionSecondaryPrize : public Model<QNAuctionSecondaryPrize> {
public:
    static Ref<QNAuctionSecondaryPrize> parseMess(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    std::int64_t getDateAuction() const { return dateAuction_; }
    void setDateAuction(std::int64_t value) { dateAuction_ = value; }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    Ken getKen() const { return ken_; }
    void setKen(Ken value) { ken_ = value; }
    int getRank() const { return rank_; }
    void setRank(int value) { rank_ = value; }

private:
    std::string userName_;
    int avatar_ = 0;
    // In seconds after parsing, like the primary prize's createDate_. The setter converts nothing,
    // so its callers must pass seconds as well.
    std::int64_t dateAuction_ = 0;
    Ken amount_ = 0;
    // Read right after amount_ and in the same way, but stored apart from it; neither is derived
    // from the other.
    Ken ken_ = 0;
    int rank_ = 0;
};

// A prize in the player's own list. It describes the product instead of a winner, so it has no
// user name, avatar or date.
class QNMyAuctionPrize : public Model<QNMyAuctionPrize> {
public:
    static Ref<QNMyAuctionPrize> parseMess(Message& message);

    int getIDPro() const { return idPro_; }
    void setIDPro(int value) { idPro_ = value; }
    const std::string& getNamePro() const { return namePro_; }
    void setNamePro(std::string text) { namePro_ = std::move(text); }
    const std::string& getNameProVN() const { return nameProVN_; }
    void setNameProVN(std::string text) { nameProVN_ = std::move(text); }
    const std::string& getImagePro() const { return imagePro_; }
    void setImagePro(std::string text) { imagePro_ = std::move(text); }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    int getRank() const { return rank_; }
    void setRank(int value) { rank_ = value; }

private:
    // Read as an int, while the auction's requests take a 64-bit product id; passing it on widens
    // it without loss.
    int idPro_ = 0;
    std::string namePro_;
    // Both names are always read and kept, and the choice between them is left to whoever shows
    // the prize.
    std::string nameProVN_;
    std::string imagePro_;
    Ken amount_ = 0;
    int rank_ = 0;
};

// The prizes of one product together. It does not hold the product's id, so the caller has to know
// which product it asked about.
class QNAuctionPrizeDetail : public Model<QNAuctionPrizeDetail> {
public:
    static Ref<QNAuctionPrizeDetail> parseMess(Message& message);

    Ref<QNAuctionPrimaryPrize> getPrimary() const { return primary_; }
    void setPrimary(Ref<QNAuctionPrimaryPrize> primary) { primary_ = std::move(primary); }
    // Returns a reference to the member, so it must not outlive this object, and a later setPrizes
    // changes what it shows.
    const List<QNAuctionSecondaryPrize>& getPrizes() const { return prizes_; }
    void setPrizes(List<QNAuctionSecondaryPrize> prizes) { prizes_ = std::move(prizes); }

private:
    Owned<QNAuctionPrimaryPrize> primary_;
    // Kept in the order in which the message lists them; nothing here sorts by rank.
    OwnedList<QNAuctionSecondaryPrize> prizes_;
};

}  // namespace tovin
