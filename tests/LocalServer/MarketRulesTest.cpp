// What the market takes in one offer, and at what price.
#include <gtest/gtest.h>

#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Shop/StableService.h"

namespace tovin::server::market {
namespace {

// Fame points, seeds and crops go in lots of exactly ten, weapons one at a time. The refused cases
// are one off in the count, use another kind's lot size, or put goods under the wrong kind. Both
// ends of the range of weapon types appear, the last one in an accepted lot.
TEST(MarketRules, AnOfferHoldsExactlyOneLotOfItsOwnKind) {
    struct Case {
        Kind kind;
        Lot lot;
        bool taken;
    };
    const Case cases[] = {
        {Kind::Fame, {kFameType, 0, 10}, true},           {Kind::Fame, {kFameType, 0, 9}, false},
        {Kind::Fame, {kCropType, 1, 10}, false},          {Kind::Farm, {kCropType, 1, 10}, true},
        {Kind::Farm, {kSeedType, 3, 10}, true},           {Kind::Farm, {kCropType, 1, 11}, false},
        {Kind::Farm, {kFirstWeaponType, 1, 10}, false},   {Kind::Weapon, {kLastWeaponType, 2, 1}, true},
        {Kind::Weapon, {kFirstWeaponType, 2, 10}, false}, {Kind::Weapon, {kCropType, 2, 1}, false},
        {Kind::Horse, {kFameType, 0, 1}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(test.kind) << " " << test.lot.metaType << " x" << test.lot.count);
        EXPECT_EQ(isLotOf(test.kind, test.lot), test.taken);
    }
}

// Both ends of each range are allowed, so every limit is tested with its neighbour just outside. A
// horse's range comes from its breed, and without a breed no price is fair, not even 1,000.
TEST(MarketRules, LotsSellFromOneToFiveThousandAndHorsesWithinTheirBreedsRange) {
    const Breed& breed = *findBreed(8);
    for (const auto& [price, fair] : {std::pair{0, false}, {1, true}, {5'000, true}, {5'001, false}}) {
        EXPECT_EQ(isFairPrice(Kind::Fame, price), fair) << price;
        EXPECT_EQ(isFairPrice(Kind::Weapon, price), fair) << price;
    }
    EXPECT_FALSE(isFairPrice(Kind::Horse, StableService::leastPrice(breed) - 1, &breed));
    EXPECT_TRUE(isFairPrice(Kind::Horse, StableService::leastPrice(breed), &breed));
    EXPECT_TRUE(isFairPrice(Kind::Horse, StableService::mostPrice(breed), &breed));
    EXPECT_FALSE(isFairPrice(Kind::Horse, StableService::mostPrice(breed) + 1, &breed));
    EXPECT_FALSE(isFairPrice(Kind::Horse, 1'000, nullptr));
}

// Positions count from 0, so the price is a thousand times one more than the position: position 5
// costs 6,000. Position 9 is the last with a price, and 10 gives none. The list of prices uses the
// same index.
TEST(MarketRules, EachSlotCostsAThousandMoreAndAFullShopHasNoneToOpen) {
    EXPECT_EQ(unlockPrice(5), 6'000);
    EXPECT_EQ(unlockPrice(9), 10'000);
    EXPECT_EQ(unlockPrice(10), std::nullopt);
    EXPECT_EQ(unlockPrices()[0], 1'000);
    EXPECT_EQ(unlockPrices()[5], 6'000);
}

}  // namespace
}  // namespace tovin::server::market
