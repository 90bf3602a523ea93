/*
 * Turns an auction reply into a change of QNAuctionManager, a result object, or both, and then
 * tells the scene. process picks a function by subcommand. Replies that only refill the manager
 * give null, so their data has to be fetched from there; the others hand over a list or a single
 * record.
 */
#include "Network/Auction/QNAuctionMessageHandler.h"

#include "Network/Auction/AuctionSubcommand.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"

namespace tovin {
namespace {

using Result = Ref<QNBaseModel>;

QNAuctionManager& auction() {
    return *QNAuctionManager::getInstance();
}

template <class Row>
Result listOf(Message& message) {
    return makeRef<ResultList>(readList(message, Row::parseMess));
}

// Null for a record that is cut off.
template <class Record>
Ref<Record> readWhole(Message& message) {
    // The record is parsed first, since only the reads can show that the message ended too early.
    auto record = Record::parseMess(message);
    return message.isCutOff() ? nullptr : record;
}

Result processProducts(Message& message) {
    // The reply replaces both product lists, so they are emptied before addProduct divides the new
    // rows between them.
    auction().clearProducts();
    for (const auto& product : readList(message, QNAuctionProduct::parseMess)) auction().addProduct(product);
    return nullptr;
}

Result processPlacedBids(Message& message) {
    // On false no rows are read, and the scene gets an empty list rather than null.
    if (!message.readBool()) return makeRef<ResultList>();
    const auto details = readList(message, QNAuctionActionDetail::parseMess);
    for (const auto& detail : details) {
        const auto bid = makeRef<QNUserAuctionAction>();
        bid->setAmount(detail->getAmount());
        bid->setProductid(detail->getProductID());
        bid->setCreateDate(detail->getCreateDate());
        // The position goes into rank and the timer into same, the pairing that updateBidLog uses
        // too.
        bid->setRank(detail->getPosition());
        bid->setSame(detail->getTimerAuction());
        auction().addBidLog(bid, detail->getProductID());
    }
    return makeRef<ResultList>(details);
}

Result processRanking(Message& message) {
    // This number stands before the rows and must be read first; it is narrowed to int for the
    // result.
    const auto ranking = ResultList::of(static_cast<int>(message.readLong()));
    for (const auto& bid : readList(message, QNAuctionAction::parseMess)) ranking->add(bid);
    return ranking;
}

// The reply is the product's whole log, so it replaces what an earlier one brought.
Result processMyBids(Message& message) {
    // Read and dropped, only to get past it to the product id.
    message.readInt();
    const std::int64_t productId = message.readLong();
    auto bids = readList(message, QNUserAuctionAction::parseMess);
    for (const auto& bid : bids) bid->setProductid(productId);
    // An empty reply leaves the stored log as it is, and files no empty log for a product that has
    // none.
    if (!bids.empty()) auction().setBidLog(std::move(bids), productId);
    return nullptr;
}

Result processBidNumbers(Message& message) {
    const auto bid = readWhole<QNAuctionActionNumbers>(message);
    // A cut-off record changes no log, and the scene gets null.
    if (bid) {
        auction().updateBidLog(bid->getProductID(), static_cast<int>(bid->getAmount()), bid->getPosition(),
                               bid->getCreateDate(), bid->getTimerAuction());
    }
    return bid;
}

// Filed under the product that was asked for first and not yet answered.
Result processPrizeDetail(Message& message) {
    const auto detail = readWhole<QNAuctionPrizeDetail>(message);
    // Taken even when the record was cut off. With products 7 and 9 asked for, a broken first
    // reply must still use up 7, or the next detail would be filed under 7 instead of 9.
    const auto productId = auction().takeAskedDetail();
    if (detail && productId) auction().addWinnerDetail(detail, *productId);
    return detail;
}

Result process(Message& message) {
    using enum AuctionSubcommand;
    // The cast also accepts numbers that the enum does not name; they match no case and give null,
    // as the two prize lists do after storing their rows.
    switch (static_cast<AuctionSubcommand>(message.getSubcommand())) {
        case Products: return processProducts(message);
        case ProductDetail: return listOf<QNAuctionProduct>(message);
        case PlaceBid: return processPlacedBids(message);
        case ProductRanking: return processRanking(message);
        case MyBids: return processMyBids(message);
        case ProductWinners: return listOf<QNAuctionWinner>(message);
        case AllWinners: return listOf<QNAuctionWinnerDetail>(message);
        case MyNewPrizes: auction().setMyPrizes(readList(message, QNMyAuctionPrize::parseMess)); break;
        case AllNewPrizes: auction().setAllTopWinners(readList(message, QNAuctionPrize::parseMess)); break;
        case PrizeDetail: return processPrizeDetail(message);
        case ProductNumbers: return readWhole<QNAuctionProductNumbers>(message);
        case BidNumbers: return processBidNumbers(message);
    }
    return nullptr;
}

}  // namespace

void QNAuctionMessageHandler::handleMessage(Message& message) {
    // process runs while the arguments are worked out, so the manager is up to date before the
    // event is posted. The event goes out even when the result is null.
    postSceneEvent(MessageCommand::Auction, message.getSubcommand(), process(message));
}

}  // namespace tovin
