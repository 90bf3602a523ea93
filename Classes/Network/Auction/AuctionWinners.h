// Who won which product.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The shortest of the winner records, read for the ProductWinners reply. It carries no product id,
// so a receiver has to know from elsewhere which product a row belongs to.
class QNAuctionWinner : public Model<QNAuctionWinner> {
public:
    // Gives a new object without checking whether the message was cut off; that is left to the
    // caller.
    static Ref<QNAuctionWinner> parseMess(Message& message);

    const std::string& getUserName() const { return userName_; }
    // Takes the text by value and moves it in, so a caller that is done with its string can move
    // it and avoid a copy.
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    const std::string& getImagePro() const { return imagePro_; }
    void setImagePro(std::string text) { imagePro_ = std::move(text); }

private:
    std::string userName_;
    int avatar_ = 0;
    std::string imagePro_;
};

// One row of the AllWinners reply: the winner together with an amount, the product's names and
// both dates. It has no product id either, so it cannot be looked up by product as a
// QNAuctionPrize can.
class QNAuctionWinnerDetail : public Model<QNAuctionWinnerDetail> {
public:
    static Ref<QNAuctionWinnerDetail> parseMess(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    // Read with readSeconds, as is dateEndPro_; getter, setter and field must all stay 64 bits
    // wide, or large values would be truncated.
    std::int64_t getDateAuction() const { return dateAuction_; }
    void setDateAuction(std::int64_t value) { dateAuction_ = value; }
    const std::string& getImagePro() const { return imagePro_; }
    void setImagePro(std::string text) { imagePro_ = std::move(text); }
    const std::string& getNamePro() const { return namePro_; }
    void setNamePro(std::string text) { namePro_ = std::move(text); }
    const std::string& getNameProVN() const { return nameProVN_; }
    void setNameProVN(std::string text) { nameProVN_ = std::move(text); }
    std::int64_t getDateEndPro() const { return dateEndPro_; }
    void setDateEndPro(std::int64_t value) { dateEndPro_ = value; }
    // Passed on as it was received: parseMess checks no range, so a screen must cope with values
    // it does not know.
    int getStatus() const { return status_; }
    void setStatus(int value) { status_ = value; }
    // Kept as text, so comparing two of them compares characters: "10" sorts before "9".
    const std::string& getOrder() const { return order_; }
    void setOrder(std::string text) { order_ = std::move(text); }

private:
    std::string userName_;
    int avatar_ = 0;
    Ken amount_ = 0;
    std::int64_t dateAuction_ = 0;
    std::string imagePro_;
    std::string namePro_;
    std::string nameProVN_;
    std::int64_t dateEndPro_ = 0;
    int status_ = 0;
    std::string order_;
};

// A finished product with its winner.
class QNAuctionPrize : public Model<QNAuctionPrize> {
public:
    // Called for the rows of the AllNewPrizes reply, which setAllTopWinners then stores as a
    // whole.
    static Ref<QNAuctionPrize> parseMess(Message& message);

    // getProductWon searches by this id, widened to 64 bits for the comparison, so a product id
    // beyond the int range finds no prize.
    int getProductID() const { return productID_; }
    void setProductID(int value) { productID_ = value; }
    const std::string& getProductName() const { return productName_; }
    void setProductName(std::string text) { productName_ = std::move(text); }
    const std::string& getProductNameVN() const { return productNameVN_; }
    void setProductNameVN(std::string text) { productNameVN_ = std::move(text); }
    const std::string& getImagePro() const { return imagePro_; }
    void setImagePro(std::string text) { imagePro_ = std::move(text); }
    const std::string& getDescPro() const { return descPro_; }
    void setDescPro(std::string text) { descPro_ = std::move(text); }
    const std::string& getDescProVN() const { return descProVN_; }
    void setDescProVN(std::string text) { descProVN_ = std::move(text); }
    std::int64_t getDateEnd() const { return dateEnd_; }
    void setDateEnd(std::int64_t value) { dateEnd_ = value; }
    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }

private:
    // Stays 0 until parsed or set, so a prize added without an id would be found under product 0.
    int productID_ = 0;
    std::string productName_;
    std::string productNameVN_;
    std::string imagePro_;
    std::string descPro_;
    std::string descProVN_;
    std::int64_t dateEnd_ = 0;
    std::string userName_;
    int avatar_ = 0;
};

}  // namespace tovin
