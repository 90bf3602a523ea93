/*
 * Reads prizes from messages, each parser taking its fields in wire order. QNAuctionPrizeDetail
 * builds on the other two: it hands the same message first to the primary prize and then to the
 * list of secondary ones, so each must consume exactly its own fields. Dates are turned into
 * seconds on the way in.
 */
#include "Network/Auction/AuctionPrizes.h"

#include "Network/Auction/AuctionFields.h"

namespace tovin {

Ref<QNAuctionPrimaryPrize> QNAuctionPrimaryPrize::parseMess(Message& message) {
    auto prize = makeRef<QNAuctionPrimaryPrize>();
    prize->userName_ = message.readStringUTF();
    prize->avatar_ = message.readInt();
    prize->addressPublic_ = message.readStringUTF();
    prize->createDate_ = readSeconds(message);
    prize->amount_ = readAmount(message);
    prize->order_ = message.readStringUTF();
    prize->status_ = message.readInt();
    return prize;
}

Ref<QNAuctionSecondaryPrize> QNAuctionSecondaryPrize::parseMess(Message& message) {
    auto prize = makeRef<QNAuctionSecondaryPrize>();
    prize->userName_ = message.readStringUTF();
    prize->avatar_ = message.readInt();
    prize->dateAuction_ = readSeconds(message);
    prize->amount_ = readAmount(message);
    // Two amounts follow one another in the same format, so swapping these reads would go
    // unnoticed except by wrong values.
    prize->ken_ = readAmount(message);
    prize->rank_ = message.readInt();
    return prize;
}

Ref<QNMyAuctionPrize> QNMyAuctionPrize::parseMess(Message& message) {
    auto prize = makeRef<QNMyAuctionPrize>();
    prize->idPro_ = message.readInt();
    prize->namePro_ = message.readStringUTF();
    prize->nameProVN_ = message.readStringUTF();
    prize->imagePro_ = message.readStringUTF();
    prize->amount_ = readAmount(message);
    prize->rank_ = message.readInt();
    return prize;
}

Ref<QNAuctionPrizeDetail> QNAuctionPrizeDetail::parseMess(Message& message) {
    auto detail = makeRef<QNAuctionPrizeDetail>();
    // The primary prize has no count before it and is read unconditionally.
    detail->primary_ = QNAuctionPrimaryPrize::parseMess(message);
    detail->prizes_ = readList(message, QNAuctionSecondaryPrize::parseMess);
    return detail;
}

}  // namespace tovin
