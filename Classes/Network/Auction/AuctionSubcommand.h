// The subcommands of the auction command.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

// The values are compared with a message's subcommand, so they are part of the protocol; 80007 has
// no name and gets null from process.
enum class AuctionSubcommand {
    Products = 80002,
    ProductDetail = 80003,
    PlaceBid = 80004,
    ProductRanking = 80005,
    MyBids = 80006,
    ProductWinners = 80008,
    AllWinners = 80009,
    MyNewPrizes = 80010,
    AllNewPrizes = 80011,
    PrizeDetail = 80012,
    ProductNumbers = 80013,
    BidNumbers = 80014,
};

}  // namespace tovin
