// Bids: in a product's ranking, as confirmed, and in the player's own log.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One row of a product's ranking.
class QNAuctionAction : public Model<QNAuctionAction> {
public:
    static Ref<QNAuctionAction> parseMess(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string text) { userName_ = std::move(text); }
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    std::int64_t getCreateDate() const { return createDate_; }
    void setCreateDate(std::int64_t value) { createDate_ = value; }
    int getUserID() const { return userID_; }
    void setUserID(int value) { userID_ = value; }

private:
    std::string userName_;
    int avatar_ = 0;
    Ken amount_ = 0;
    std::int64_t createDate_ = 0;
    int userID_ = 0;
};

// A bid and its place among the others. `timerAuction` counts the bids at the same price.
class RankedBid {
public:
    std::int64_t getProductID() const { return productID_; }
    void setProductID(std::int64_t value) { productID_ = value; }
    std::int64_t getCreateDate() const { return createDate_; }
    void setCreateDate(std::int64_t value) { createDate_ = value; }
    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    int getPosition() const { return position_; }
    void setPosition(int value) { position_ = value; }
    int getTimerAuction() const { return timerAuction_; }
    void setTimerAuction(int value) { timerAuction_ = value; }

protected:
    std::int64_t productID_ = 0;
    std::int64_t createDate_ = 0;
    Ken amount_ = 0;
    int position_ = -1;
    int timerAuction_ = -1;
};

// A bid as the server confirms it.
class QNAuctionActionDetail : public Model<QNAuctionActionDetail>, public RankedBid {
public:
    static Ref<QNAuctionActionDetail> parseMess(Message& message);
};

// Where a bid stands now.
class QNAuctionActionNumbers : public Model<QNAuctionActionNumbers>, public RankedBid {
public:
    static Ref<QNAuctionActionNumbers> parseMess(Message& message);
};

// One row of the player's bid log.
class QNUserAuctionAction : public Model<QNUserAuctionAction> {
public:
    static Ref<QNUserAuctionAction> parseMess(Message& message);

    Ken getAmount() const { return amount_; }
    void setAmount(Ken value) { amount_ = value; }
    std::int64_t getCreateDate() const { return createDate_; }
    void setCreateDate(std::int64_t value) { createDate_ = value; }
    int getRank() const { return rank_; }
    void setRank(int value) { rank_ = value; }
    std::int64_t getProductid() const { return productid_; }
    void setProductid(std::int64_t value) { productid_ = value; }
    int getSame() const { return same_; }
    void setSame(int value) { same_ = value; }

private:
    Ken amount_ = 0;
    std::int64_t createDate_ = 0;
    int rank_ = 0;
    std::int64_t productid_ = 0;
    int same_ = 0;
};

}  // namespace tovin
