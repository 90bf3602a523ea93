/*
 * Reads the four kinds of bid from a message, field by field in wire order, so the reads must not
 * be rearranged. Creation dates are stored as sent, without the division that readSeconds makes.
 */
#include "Network/Auction/AuctionBids.h"

#include "Network/Auction/AuctionFields.h"

namespace tovin {

Ref<QNAuctionAction> QNAuctionAction::parseMess(Message& message) {
    auto bid = makeRef<QNAuctionAction>();
    bid->userName_ = message.readStringUTF();
    bid->avatar_ = message.readInt();
    bid->amount_ = readAmount(message);
    bid->createDate_ = message.readLong();
    return bid;
}

// Fills the same RankedBid fields as QNAuctionActionNumbers, but here the date comes before the
// amount.
Ref<QNAuctionActionDetail> QNAuctionActionDetail::parseMess(Message& message) {
    auto bid = makeRef<QNAuctionActionDetail>();
    bid->productID_ = message.readLong();
    bid->createDate_ = message.readLong();
    bid->amount_ = readAmount(message);
    bid->position_ = message.readInt();
    bid->timerAuction_ = message.readInt();
    return bid;
}

Ref<QNAuctionActionNumbers> QNAuctionActionNumbers::parseMess(Message& message) {
    auto bid = makeRef<QNAuctionActionNumbers>();
    bid->productID_ = message.readLong();
    bid->amount_ = readAmount(message);
    bid->createDate_ = message.readLong();
    bid->position_ = message.readInt();
    bid->timerAuction_ = message.readInt();
    return bid;
}

// The message carries no rank, product id or count of equal bids; these stay 0 until their setters
// are called.
Ref<QNUserAuctionAction> QNUserAuctionAction::parseMess(Message& message) {
    auto bid = makeRef<QNUserAuctionAction>();
    bid->amount_ = readAmount(message);
    bid->createDate_ = message.readLong();
    return bid;
}

}  // namespace tovin
