/*
 * Keeps the auction's lists and maps in memory and answers lookups from them. Getters return at
 * once with what is there; getProducts and getWinnerDetail may also send a request, whose reply
 * reaches the manager later through the message handler. Product ids become map keys through
 * keyOf, so storing and finding must both use it. The queue of asked details is the one member
 * guarded by askedMutex_.
 */
#include "Network/Auction/QNAuctionManager.h"

#include <algorithm>

#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Support/Utilities.h"

namespace tovin {

void QNAuctionManager::clearAll() {
    clearProducts();
    clearWinders();
    myBets_.clear();
    myPrizes_.clear();
    winnerDetails_.clear();
    bidLogs_.clear();
    // Makes the next getProducts ask again; without it the emptied lists would stay empty until a
    // reply came unasked.
    reloadProducts_ = true;
    const std::scoped_lock lock(askedMutex_);
    askedDetails_.clear();
}

// A begin time equal to the clock counts as started: at 1000, a product beginning at 1000 goes to
// products_ and one beginning at 1001 to productsComming_.
void QNAuctionManager::addProduct(const Ref<QNAuctionProduct>& product) {
    (product->getDateBegin() > timeNow() ? productsComming_ : products_).push_back(product);
}

void QNAuctionManager::clearProducts() {
    products_.clear();
    productsComming_.clear();
}

const List<QNAuctionProduct>& QNAuctionManager::getProducts() {
    // The flag is lowered before sending, so calls made while the reply is on its way return the
    // present list without asking again.
    if (std::exchange(reloadProducts_, false)) {
        sendRequest(AuctionMessageFactory::getProductListMessage(2));
        sendRequest(AuctionMessageFactory::getAllNewPrizeListMessage());
    }
    return products_;
}

Ref<QNAuctionPrize> QNAuctionManager::getProductWon(std::int64_t productId) const {
    const auto won = std::ranges::find(allTopWinners_, productId, &QNAuctionPrize::getProductID);
    return won == allTopWinners_.end() ? nullptr : *won;
}

void QNAuctionManager::addWinnerDetail(Ref<QNAuctionPrizeDetail> detail, std::int64_t productId) {
    winnerDetails_[keyOf(productId)] = std::move(detail);
}

Ref<QNAuctionPrizeDetail> QNAuctionManager::getWinnerDetail(std::int64_t productId) {
    if (const auto known = winnerDetails_.find(keyOf(productId)); known != winnerDetails_.end()) return known->second;
    {
        // The id is queued before the request goes out, so a quick reply cannot meet an empty
        // queue, and the lock is released before sending. Asking again before the reply queues the
        // id again, one entry for each request.
        const std::scoped_lock lock(askedMutex_);
        askedDetails_.push_back(productId);
    }
    sendRequest(AuctionMessageFactory::getPrizeDetailMessage(productId));
    return nullptr;
}

Ref<QNAuctionPrizeDetail> QNAuctionManager::findWinnerDetail(std::int64_t productId) const {
    const auto known = winnerDetails_.find(keyOf(productId));
    return known == winnerDetails_.end() ? nullptr : known->second;
}

std::optional<std::int64_t> QNAuctionManager::takeAskedDetail() {
    const std::scoped_lock lock(askedMutex_);
    if (askedDetails_.empty()) return std::nullopt;
    const std::int64_t productId = askedDetails_.front();
    askedDetails_.pop_front();
    return productId;
}

void QNAuctionManager::addBidLog(const Ref<QNUserAuctionAction>& bid, std::int64_t productId) {
    bidLogs_[keyOf(productId)].push_back(bid);
}

void QNAuctionManager::setBidLog(List<QNUserAuctionAction> bids, std::int64_t productId) {
    bidLogs_[keyOf(productId)] = std::move(bids);
}

// The pointer leads into the map: it stays valid while other products are added, but not past
// clearAll.
const List<QNUserAuctionAction>* QNAuctionManager::getBidLog(std::int64_t productId) const {
    const auto log = bidLogs_.find(keyOf(productId));
    return log == bidLogs_.end() ? nullptr : &log->second;
}

void QNAuctionManager::updateBidLog(std::int64_t productId, int amount, int position, std::int64_t createDate,
                                    int timerAuction) {
    const auto log = bidLogs_.find(keyOf(productId));
    if (log == bidLogs_.end()) return;
    // There is no break after a match, so each bid with that amount and date gets the new values.
    for (const auto& bid : log->second) {
        if (bid->getAmount() != amount || bid->getCreateDate() != createDate) continue;
        bid->setRank(position);
        bid->setSame(timerAuction);
    }
}

bool QNAuctionManager::isMyPrize(std::int64_t productId) const {
    return std::ranges::find(myPrizes_, productId, &QNMyAuctionPrize::getIDPro) != myPrizes_.end();
}

}  // namespace tovin
