// The client's copy of the auction: products, winners, and the player's bids and prizes.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "Network/Auction/AuctionBids.h"
#include "Network/Auction/AuctionPrizes.h"
#include "Network/Auction/AuctionProducts.h"
#include "Network/Auction/AuctionWinners.h"
#include "Network/Manager/Manager.h"

namespace tovin {

class QNAuctionManager : public Manager<QNAuctionManager> {
public:
    void clearAll();

    // Filed once, by the device's clock, as under way or still to come.
    void addProduct(const Ref<QNAuctionProduct>& product);
    void clearProducts();
    // The first call, and the first after clearAll, asks the server for the lists.
    const List<QNAuctionProduct>& getProducts();
    const List<QNAuctionProduct>& getProductsComming() const { return productsComming_; }

    void addWinner(const Ref<QNAuctionPrize>& prize) { allTopWinners_.push_back(prize); }
    void clearWinders() { allTopWinners_.clear(); }
    const List<QNAuctionPrize>& getAllTopWinners() const { return allTopWinners_; }
    void setAllTopWinners(List<QNAuctionPrize> winners) { allTopWinners_ = std::move(winners); }
    Ref<QNAuctionPrize> getProductWon(std::int64_t productId) const;

    void addWinnerDetail(Ref<QNAuctionPrizeDetail> detail, std::int64_t productId);
    // Asks the server for one that is not there, and gives null.
    Ref<QNAuctionPrizeDetail> getWinnerDetail(std::int64_t productId);
    // Null when it has not come yet; asks nothing.
    Ref<QNAuctionPrizeDetail> findWinnerDetail(std::int64_t productId) const;
    // The reply names no product, so replies are paired with the requests in the order they were sent.
    std::optional<std::int64_t> takeAskedDetail();

    void addBidLog(const Ref<QNUserAuctionAction>& bid, std::int64_t productId);
    void setBidLog(List<QNUserAuctionAction> bids, std::int64_t productId);
    // Null when no bid was ever filed for the product.
    const List<QNUserAuctionAction>* getBidLog(std::int64_t productId) const;
    void updateBidLog(std::int64_t productId, int amount, int position, std::int64_t createDate, int timerAuction);

    const List<QNMyAuctionPrize>& getMyPrizes() const { return myPrizes_; }
    void setMyPrizes(List<QNMyAuctionPrize> prizes) { myPrizes_ = std::move(prizes); }
    bool isMyPrize(std::int64_t productId) const;
    const List<QNBaseModel>& getMyBets() const { return myBets_; }
    void setMyBets(List<QNBaseModel> bets) { myBets_ = std::move(bets); }

private:
    List<QNAuctionProduct> products_;
    List<QNAuctionProduct> productsComming_;
    List<QNAuctionPrize> allTopWinners_;
    List<QNMyAuctionPrize> myPrizes_;
    List<QNBaseModel> myBets_;
    std::map<int, Ref<QNAuctionPrizeDetail>> winnerDetails_;
    std::map<int, List<QNUserAuctionAction>> bidLogs_;
    bool reloadProducts_ = true;
    // Asked for on the main thread, answered on the socket thread.
    std::mutex askedMutex_;
    std::deque<std::int64_t> askedDetails_;
};

}  // namespace tovin
