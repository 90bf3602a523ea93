/*
 * Decides from plain values which goods and prices the market accepts, what a further slot costs
 * and what computer players will pay.
 */
#include "LocalServer/Market/MarketRules.h"

#include "LocalServer/Shop/StableService.h"

namespace tovin::server::market {

bool isLotOf(Kind kind, const Lot& lot) {
    // A lot must match exactly: seeds pass with a count of 10, not with 9 or 20. Horses are
    // offered by their id, so no lot is theirs.
    if (lot.count != lotSize(kind)) return false;
    switch (kind) {
        case Kind::Fame: return lot.metaType == kFameType;
        case Kind::Farm: return lot.metaType == kSeedType || lot.metaType == kCropType;
        case Kind::Weapon: return lot.metaType >= kFirstWeaponType && lot.metaType <= kLastWeaponType;
        case Kind::Horse: return false;
    }
    return false;
}

std::optional<Ken> unlockPrice(int shopSize) {
    if (shopSize < 0 || shopSize >= kSlots) return std::nullopt;
    // A shop of 5 slots pays 6,000 KEN for its sixth, and one of 9 pays 10,000 for its last.
    return Ken{1'000} * (shopSize + 1);
}

std::array<int, kSlots> unlockPrices() {
    std::array<int, kSlots> prices{};
    for (int size = 0; size < kSlots; ++size) prices[size] = static_cast<int>(unlockPrice(size).value_or(0));
    return prices;
}

bool isFairPrice(Kind kind, Ken price, const Breed* breed) {
    // A horse of unknown breed has no fair price at all.
    if (kind != Kind::Horse) return price >= kLeastLotPrice && price <= kMostLotPrice;
    return breed && price >= StableService::leastPrice(*breed) && price <= StableService::mostPrice(*breed);
}

// Lower than the highest price allowed for lots: a weapon may be offered at 4,500 KEN, but no
// computer player buys it above 4,000.
Ken worthToComputers(Kind kind, const Breed* breed) {
    switch (kind) {
        case Kind::Horse: return breed ? breed->listPrice : 0;
        case Kind::Weapon: return 4'000;
        default: return 3'000;
    }
}

}  // namespace tovin::server::market
