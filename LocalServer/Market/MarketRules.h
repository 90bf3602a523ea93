// What may be offered on the player market, and for how much: plain rules with no storage behind them.
#pragma once

#include <array>
#include <optional>

#include "LocalServer/Store/Horses.h"

namespace tovin::server::market {

// The kinds of goods, by the number that each adds to the operations of the market.
enum class Kind { Horse = 0, Fame = 20, Farm = 40, Weapon = 60 };

// The operations that every kind has.
enum class Operation { GetShop = 1, PutOnSale = 3, Buy = 5, ListAdvertisements = 7, TakeBack = 9, Check = 12 };
// Those of the horse kind alone.
enum class ShopCode { Expand = 10, ExpandPrices = 11 };

constexpr int code(Kind kind, Operation operation) {
    return static_cast<int>(kind) + static_cast<int>(operation);
}

inline constexpr Kind kKinds[] = {Kind::Horse, Kind::Fame, Kind::Farm, Kind::Weapon};

constexpr int kSlots = 10;
constexpr int kFirstShopSize = 5;
constexpr int kLeastLotPrice = 1;
constexpr int kMostLotPrice = 5'000;
constexpr int kMostAdvertisements = 100;

// Farm meta types of the goods that the market takes.
constexpr int kFameType = 0;
constexpr int kSeedType = 6;
constexpr int kCropType = 7;
constexpr int kFirstWeaponType = 101;
constexpr int kLastWeaponType = 105;

// What one offer of goods holds. A horse is one horse.
struct Lot {
    int metaType = kFameType;
    int metaId = 0;
    int count = 0;
};

// How many go into one offer of the kind: ten fame points, ten seeds or crops, one weapon.
constexpr int lotSize(Kind kind) {
    switch (kind) {
        case Kind::Fame:
        case Kind::Farm: return 10;
        default: return 1;
    }
}

// Whether the lot is the kind's own: the right meta type and exactly one lot's count.
bool isLotOf(Kind kind, const Lot& lot);

// The price of one more slot for a shop of this size, none for a full one. The client is told all ten.
std::optional<Ken> unlockPrice(int shopSize);
std::array<int, kSlots> unlockPrices();

// Horses sell between what the house pays for them and twice their list price; lots from 1 to 5000 KEN.
bool isFairPrice(Kind kind, Ken price, const Breed* breed = nullptr);

// The most that a computer player pays for an offer of the kind.
Ken worthToComputers(Kind kind, const Breed* breed = nullptr);

}  // namespace tovin::server::market
