/*
 * Reads a product and its interest figures from messages, field by field in wire order. The begin
 * and end dates are converted from milliseconds to seconds.
 */
#include "Network/Auction/AuctionProducts.h"

#include "Network/Auction/AuctionFields.h"

namespace tovin {

Ref<QNAuctionProduct> QNAuctionProduct::parseMess(Message& message) {
    auto product = makeRef<QNAuctionProduct>();
    product->productID_ = static_cast<int>(message.readLong());
    product->productName_ = message.readStringUTF();
    product->productNameVN_ = message.readStringUTF();
    product->imagePro_ = message.readStringUTF();
    product->dateBegin_ = readSeconds(message);
    product->dateEnd_ = readSeconds(message);
    // Unlike the two dates before it, this is stored as received, without the division by 1000.
    product->countDown_ = message.readLong();
    product->descPro_ = message.readStringUTF();
    product->descProVN_ = message.readStringUTF();
    return product;
}

Ref<QNAuctionProductNumbers> QNAuctionProductNumbers::parseMess(Message& message) {
    auto numbers = makeRef<QNAuctionProductNumbers>();
    numbers->numUser_ = message.readInt();
    numbers->numAuction_ = message.readInt();
    return numbers;
}

}  // namespace tovin
