/*
 * Builds the winner models by taking fields one after another from the message. Each read moves on
 * to the next field, so the order of the lines is the record's layout: swapping two of them, or
 * leaving one out, shifts everything after it. None of the methods checks for a cut-off message,
 * and the handler reads them through readList as rows of a list.
 */
#include "Network/Auction/AuctionWinners.h"

#include "Network/Auction/AuctionFields.h"

namespace tovin {

Ref<QNAuctionWinner> QNAuctionWinner::parseMess(Message& message) {
    auto winner = makeRef<QNAuctionWinner>();
    winner->userName_ = message.readStringUTF();
    winner->avatar_ = message.readInt();
    winner->imagePro_ = message.readStringUTF();
    return winner;
}

Ref<QNAuctionWinnerDetail> QNAuctionWinnerDetail::parseMess(Message& message) {
    auto winner = makeRef<QNAuctionWinnerDetail>();
    winner->userName_ = message.readStringUTF();
    winner->avatar_ = message.readInt();
    winner->amount_ = readAmount(message);
    winner->dateAuction_ = readSeconds(message);
    // The product's texts sit between the two dates here, while in QNAuctionPrize the single date
    // follows them.
    winner->imagePro_ = message.readStringUTF();
    winner->namePro_ = message.readStringUTF();
    winner->nameProVN_ = message.readStringUTF();
    winner->dateEndPro_ = readSeconds(message);
    winner->status_ = message.readInt();
    winner->order_ = message.readStringUTF();
    return winner;
}

Ref<QNAuctionPrize> QNAuctionPrize::parseMess(Message& message) {
    auto prize = makeRef<QNAuctionPrize>();
    prize->productID_ = message.readInt();
    prize->productName_ = message.readStringUTF();
    prize->productNameVN_ = message.readStringUTF();
    prize->imagePro_ = message.readStringUTF();
    prize->descPro_ = message.readStringUTF();
    prize->descProVN_ = message.readStringUTF();
    prize->dateEnd_ = readSeconds(message);
    prize->userName_ = message.readStringUTF();
    prize->avatar_ = message.readInt();
    return prize;
}

}  // namespace tovin
