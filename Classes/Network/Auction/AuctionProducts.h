// A product under auction, and how much interest it draws.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Dates are seconds since 1970.
class QNAuctionProduct : public Model<QNAuctionProduct> {
public:
    // Takes the fields from the message's current position and leaves it after the second
    // description, so the call order matters when more follows.
    static Ref<QNAuctionProduct> parseMess(Message& message);

    int getProductID() const { return productID_; }
    void setProductID(int value) { productID_ = value; }
    const std::string& getProductName() const { return productName_; }
    void setProductName(std::string text) { productName_ = std::move(text); }
    const std::string& getProductNameVN() const { return productNameVN_; }
    void setProductNameVN(std::string text) { productNameVN_ = std::move(text); }
    const std::string& getImagePro() const { return imagePro_; }
    void setImagePro(std::string text) { imagePro_ = std::move(text); }
    std::int64_t getDateBegin() const { return dateBegin_; }
    void setDateBegin(std::int64_t value) { dateBegin_ = value; }
    std::int64_t getDateEnd() const { return dateEnd_; }
    void setDateEnd(std::int64_t value) { dateEnd_ = value; }
    std::int64_t getCountDown() const { return countDown_; }
    // Stores the value and nothing more: the object does not count down by itself, so a running
    // display has to keep its own time.
    void setCountDown(std::int64_t value) { countDown_ = value; }
    const std::string& getDescPro() const { return descPro_; }
    void setDescPro(std::string text) { descPro_ = std::move(text); }
    const std::string& getDescProVN() const { return descProVN_; }
    void setDescProVN(std::string text) { descProVN_ = std::move(text); }

private:
    int productID_ = 0;
    std::string productName_;
    // The names, like the descriptions, come in pairs. Both texts are kept, and neither getter
    // falls back on the other when its own is empty.
    std::string productNameVN_;
    std::string imagePro_;
    std::int64_t dateBegin_ = 0;
    // Not checked against dateBegin_; both are kept as the message gives them.
    std::int64_t dateEnd_ = 0;
    std::int64_t countDown_ = 0;
    std::string descPro_;
    std::string descProVN_;
};

// Two counters that come in a message of their own, apart from the product. They carry no product
// id, so the caller must match them to the product it asked about.
class QNAuctionProductNumbers : public Model<QNAuctionProductNumbers> {
public:
    static Ref<QNAuctionProductNumbers> parseMess(Message& message);

    int getNumUser() const { return numUser_; }
    void setNumUser(int value) { numUser_ = value; }
    int getNumAuction() const { return numAuction_; }
    void setNumAuction(int value) { numAuction_ = value; }

private:
    int numUser_ = 0;
    int numAuction_ = 0;
};

}  // namespace tovin
