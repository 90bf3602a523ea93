// The requests of the auction. A bid is one price ("Nor") or a range of prices ("Bet").
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

// A set of static builders, so no instance is needed. Each call makes a new request and leaves
// sending it to the caller.
class AuctionMessageFactory {
public:
    static MessagePtr getProductListMessage(int platform);
    static MessagePtr getProductDetailMessage(std::int64_t productId);
    static MessagePtr placeNorAuctionActionMessage(std::string_view note, std::int64_t productId, double price);
    // The order of from and to does not matter, as they are sorted before they are sent.
    static MessagePtr placeBetAuctionActionMessage(std::string_view note, std::int64_t productId, double from,
                                                   double to);
    static MessagePtr getProductAuctionActionListMessage(std::int64_t productId, int offset, int limit);
    static MessagePtr getUserAuctionActionListMessage(std::int64_t productId);
    static MessagePtr getProductWinnerListMessage(std::int64_t productId);
    // The offset is narrowed to an int on its way out, so it has to fit in one.
    static MessagePtr getAllWinnerListMessage(std::int64_t offset, int limit);
    static MessagePtr getMyNewPrizeListMessage();
    static MessagePtr getAllNewPrizeListMessage();
    static MessagePtr getPrizeDetailMessage(std::int64_t productId);
    static MessagePtr getProductNumbersMessage(std::int64_t productId);
    // The date is passed on as given, with no conversion between seconds and milliseconds.
    static MessagePtr getActionNumbersMessage(std::int64_t productId, double amount, std::int64_t createDate);
};

}  // namespace tovin
