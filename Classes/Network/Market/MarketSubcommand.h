// The market's subcommands of the hall command: a kind of goods plus an operation.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

enum class MarketGoodsKind { Horse = 0, Fame = 20, Farm = 40, Weapon = 60 };

// As they stand these are the subcommands for horses.
enum class MarketSubcommand {
    GetShop = 1,
    PutOnSale = 3,
    Advertise = 4,
    Buy = 5,
    ListAdvertisements = 7,
    Search = 8,
    TakeBack = 9,
    CheckSold = 12,

    // For horses only.
    AvailableForSale = 2,
    SellToSystem = 6,
    ExpandShop = 10,
    ExpandPrices = 11,
    SendGift = 13,
    ListGifts = 14,
    OpenGift = 15,
};

constexpr int marketCode(MarketGoodsKind kind, MarketSubcommand operation) {
    return static_cast<int>(kind) + static_cast<int>(operation);
}

}  // namespace tovin
