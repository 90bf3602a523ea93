/*
 * Builds the auction's requests, each as an Auction message with a subcommand followed by that
 * request's arguments. No state is kept between calls, and the finished message is returned to the
 * caller rather than sent here. Both kinds of bid share one subcommand and are told apart by a
 * word among the arguments.
 */
#include "Network/Auction/AuctionMessageFactory.h"

#include <algorithm>

#include "Network/Auction/AuctionSubcommand.h"

namespace tovin {

using enum AuctionSubcommand;

MessagePtr AuctionMessageFactory::getProductListMessage(int platform) {
    return makeMessage(MessageCommand::Auction, Products, platform);
}

MessagePtr AuctionMessageFactory::getProductDetailMessage(std::int64_t productId) {
    return makeMessage(MessageCommand::Auction, ProductDetail, productId);
}

// "NOR" is followed by a single price, where "BET" is followed by two.
MessagePtr AuctionMessageFactory::placeNorAuctionActionMessage(std::string_view note, std::int64_t productId,
                                                               double price) {
    return makeMessage(MessageCommand::Auction, PlaceBid, note, productId, "NOR", price);
}

// The bounds may be given in either order: 9 and 5 go out as 5 and 9, the lower one first.
MessagePtr AuctionMessageFactory::placeBetAuctionActionMessage(std::string_view note, std::int64_t productId,
                                                               double from, double to) {
    return makeMessage(MessageCommand::Auction, PlaceBid, note, productId, "BET", std::min(from, to),
                       std::max(from, to));
}

MessagePtr AuctionMessageFactory::getProductAuctionActionListMessage(std::int64_t productId, int offset, int limit) {
    return makeMessage(MessageCommand::Auction, ProductRanking, productId, offset, limit);
}

MessagePtr AuctionMessageFactory::getUserAuctionActionListMessage(std::int64_t productId) {
    return makeMessage(MessageCommand::Auction, MyBids, productId);
}

MessagePtr AuctionMessageFactory::getProductWinnerListMessage(std::int64_t productId) {
    return makeMessage(MessageCommand::Auction, ProductWinners, productId);
}

MessagePtr AuctionMessageFactory::getAllWinnerListMessage(std::int64_t offset, int limit) {
    return makeMessage(MessageCommand::Auction, AllWinners, static_cast<int>(offset), limit);
}

// Takes no user id or page; the subcommand is the whole request.
MessagePtr AuctionMessageFactory::getMyNewPrizeListMessage() {
    return makeMessage(MessageCommand::Auction, MyNewPrizes);
}

MessagePtr AuctionMessageFactory::getAllNewPrizeListMessage() {
    return makeMessage(MessageCommand::Auction, AllNewPrizes);
}

MessagePtr AuctionMessageFactory::getPrizeDetailMessage(std::int64_t productId) {
    return makeMessage(MessageCommand::Auction, PrizeDetail, productId);
}

MessagePtr AuctionMessageFactory::getProductNumbersMessage(std::int64_t productId) {
    return makeMessage(MessageCommand::Auction, ProductNumbers, productId);
}

// Product, amount and creation date together point out the bid that is asked about.
MessagePtr AuctionMessageFactory::getActionNumbersMessage(std::int64_t productId, double amount,
                                                          std::int64_t createDate) {
    return makeMessage(MessageCommand::Auction, BidNumbers, productId, amount, createDate);
}

}  // namespace tovin
