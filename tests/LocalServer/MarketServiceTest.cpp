// Sales between two players on the built-in server: the horse in the market's keeping, the price paid on collecting,
// and the requests that it refuses.
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "LocalServer/Market/MarketService.h"
#include "LocalServer/Shop/StableService.h"
#include "LocalServer/Store/Levels.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using market::Kind;
using market::Operation;

constexpr int kHall = static_cast<int>(Command::Hall);

// Gives tests direct access to what the server works on. The shops are a fresh view of the
// server's own database at each call, so they show what requests have stored. The farm is a
// reference to the one the server uses, so a test can fill or empty a storehouse without sending
// anything. The wheat id serves as index for both seeds and crops.
class MarketTrade : public ServerTest {
protected:
    market::MarketShops shops() { return market::MarketShops(hub().database); }
    farm::Farm& farmOf(int userId) { return server().service<FarmService>()->farmOf(userId); }

    const int wheat = farm::seeds()[0].metaId;
};

// Follows one horse through the market: offered, bought, then paid for. The buyer pays at once,
// but the seller's balance moves only when the seller checks the sale, and that also removes the
// offer.
TEST_F(MarketTrade, AHorseIsKeptWhileOfferedAndItsSellerIsPaidOnCollecting) {
    TestClient seller(server(), "seller");
    TestClient buyer(server(), "buyer");
    const Breed& breed = *findBreed(8);
    const Horse horse = hub().horses.add(seller.userId, breed);
    const int price = static_cast<int>(StableService::leastPrice(breed));

    // The breed's lowest price is still a fair one. Position 4 is open to a new player, while 5 is
    // locked.
    Message put = seller.ask(kHall, code(Kind::Horse, Operation::PutOnSale), horse.id, price, 1, 4);
    ASSERT_TRUE(put.readBool());
    const std::int64_t marketId = put.readLong();
    // While offered, the horse still exists under its id but stands in no slot of the stable.
    EXPECT_EQ(hub().horses.find(horse.id)->slot, kNoSlot);

    const Ken sellerKen = hub().bank.balance(seller.userId);
    const Ken buyerKen = hub().bank.balance(buyer.userId);
    EXPECT_TRUE(buyer.ask(kHall, code(Kind::Horse, Operation::Buy), marketId).readBool());
    EXPECT_EQ(hub().horses.find(horse.id)->owner, buyer.userId);
    EXPECT_EQ(hub().bank.balance(buyer.userId), buyerKen - price);
    // The price is owed but not yet paid.
    EXPECT_EQ(hub().bank.balance(seller.userId), sellerKen);
    // A sold offer cannot be taken back, nor bought twice.
    Message back = seller.ask(kHall, code(Kind::Horse, Operation::TakeBack), horse.id);
    EXPECT_EQ(back.readInt(), 0);
    EXPECT_FALSE(buyer.ask(kHall, code(Kind::Horse, Operation::Buy), marketId).readBool());

    seller.ask(kHall, code(Kind::Horse, Operation::Check), horse.id);
    EXPECT_EQ(hub().bank.balance(seller.userId), sellerKen + price);
    EXPECT_FALSE(shops().find(marketId));
}

TEST_F(MarketTrade, RefusesOffersOutsideTheShopOrItsRules) {
    TestClient player(server(), "player");
    // Just one lot of points: the offer accepted at the end needs all ten, so it would fail if a
    // refused one had kept any.
    shops().changeStock(player.userId, {market::kFameType, 0, 10}, 10);
    const Horse young = hub().horses.add(player.userId, *findBreed(1));
    const int fame = code(Kind::Fame, Operation::PutOnSale);
    struct Case {
        const char* what;
        int points;
        int price;
        int position;
    };
    // Each case changes one value of an offer that would otherwise be taken: ten points for 100 at
    // position 0.
    for (const Case& test :
         {Case{"a locked slot", 10, 100, 5}, Case{"no slot", 10, 100, -1}, Case{"a price of nothing", 10, 0, 0},
          Case{"too dear", 10, 5'001, 0}, Case{"not a lot", 9, 100, 0}}) {
        SCOPED_TRACE(test.what);
        player.send(kHall, fame, test.points, test.price, 0, test.position);
        EXPECT_FALSE(player.take(kHall, fame).readBool());
        player.takeAll();
    }
    player.send(kHall, code(Kind::Horse, Operation::PutOnSale), young.id, 1'000, 0, 0);
    EXPECT_FALSE(player.take(kHall, code(Kind::Horse, Operation::PutOnSale)).readBool());
    player.takeAll();

    player.send(kHall, fame, 10, 100, 0, 0);
    EXPECT_TRUE(player.take(kHall, fame).readBool());
    player.send(kHall, fame, 10, 100, 0, 0);
    EXPECT_FALSE(player.take(kHall, fame).readBool()) << "the slot is taken";
    // Ten points less the ten on offer; the second request took nothing.
    EXPECT_EQ(shops().stock(player.userId, market::kFameType, 0), 0);
}

// Two equal lots of wheat differ only in price, 2,000 and 4,000, so the price alone decides which
// one a computer buys.
TEST_F(MarketTrade, AComputerBuysAFairlyPricedOfferOnceItHasWaited) {
    TestClient player(server(), "player");
    farmOf(player.userId).crops[wheat] = 20;
    const int put = code(Kind::Farm, Operation::PutOnSale);
    // The zero is written as a 64-bit number because the message's field has that width; a plain 0
    // would shift the fields after it.
    player.send(kHall, put, market::kCropType, wheat, 10, std::int64_t{0}, 2'000, 0, 0);
    ASSERT_TRUE(player.take(kHall, put).readBool());
    player.send(kHall, put, market::kCropType, wheat, 10, std::int64_t{0}, 4'000, 0, 1);
    ASSERT_TRUE(player.take(kHall, put).readBool());
    // Half the waiting time must not be enough. The second wait brings the total to one and a half
    // times the patience, well past the point where a computer may buy.
    wait(MarketService::kComputerPatience / 2);
    EXPECT_FALSE(shops().shopOf(player.userId).front().isSold());
    wait(MarketService::kComputerPatience);
    // Read again from the database, since an earlier list would not show the sale.
    const auto shop = shops().shopOf(player.userId);
    ASSERT_EQ(shop.size(), 2U);
    EXPECT_TRUE(hub().isComputer(shop[0].buyer));
    EXPECT_FALSE(shop[1].isSold()) << "too dear for a computer";
}

// Seeds and crops are the farm's: they leave the seller's storehouse when offered, come back when taken back, and
// enter the buyer's only if it has room. Weapons leave and come back to the stock that the workshop fills.
TEST_F(MarketTrade, FarmGoodsMoveBetweenTheFarmsStorehouses) {
    TestClient seller(server(), "seller");
    TestClient buyer(server(), "buyer");
    const farm::Recipe& bomb = farm::recipes()[0];
    farm::Farm& sellerFarm = farmOf(seller.userId);
    sellerFarm.seeds[wheat] = 10;
    // The count in the lot is 0 because the amount to add is given separately.
    const market::Lot bombs{bomb.metaType, bomb.metaId, 0};
    ASSERT_TRUE(shops().changeStock(seller.userId, bombs, 1));
    const int putSeeds = code(Kind::Farm, Operation::PutOnSale);
    const int putWeapon = code(Kind::Weapon, Operation::PutOnSale);

    seller.send(kHall, putSeeds, market::kSeedType, wheat, 10, std::int64_t{0}, 100, 0, 0);
    Message seeds = seller.take(kHall, putSeeds);
    ASSERT_TRUE(seeds.readBool());
    const std::int64_t seedsId = seeds.readLong();
    seller.send(kHall, putWeapon, bomb.metaType, bomb.metaId, 1, 100, 0, 1);
    Message weapon = seller.take(kHall, putWeapon);
    ASSERT_TRUE(weapon.readBool());
    const std::int64_t weaponId = weapon.readLong();
    EXPECT_EQ(sellerFarm.seeds[wheat], 0);
    EXPECT_EQ(shops().stock(seller.userId, bomb.metaType, bomb.metaId), 0);
    // The same offer again, at a free position: the ten seeds have left the storehouse, so there
    // is nothing to offer.
    seller.send(kHall, putSeeds, market::kSeedType, wheat, 10, std::int64_t{0}, 100, 0, 2);
    EXPECT_FALSE(seller.take(kHall, putSeeds).readBool()) << "the storehouse is empty";
    seller.takeAll();

    // A weapon is taken back by the id of its offer, whereas a horse is taken back by its own id.
    EXPECT_EQ(seller.ask(kHall, code(Kind::Weapon, Operation::TakeBack), weaponId).readInt(), 1);
    EXPECT_EQ(shops().stock(seller.userId, bomb.metaType, bomb.metaId), 1);

    farm::Farm& buyerFarm = farmOf(buyer.userId);
    // Seeds and crops share one capacity, so wheat can be used to fill it. Adding all but 5 of the
    // room leaves too little for ten seeds; removing 5 later leaves exactly 10, and the same
    // purchase must then succeed. The refusal must leave the offer open for that.
    const int room = farm::capacityOf(buyerFarm) - farm::stored(buyerFarm);
    buyerFarm.crops[wheat] += room - 5;
    // The farm may already hold seeds, so the gain is measured from here.
    const int held = buyerFarm.seeds[wheat];
    EXPECT_FALSE(buyer.ask(kHall, code(Kind::Farm, Operation::Buy), seedsId).readBool()) << "no room for ten";
    buyer.takeAll();
    buyerFarm.crops[wheat] -= 5;
    buyer.send(kHall, code(Kind::Farm, Operation::Buy), seedsId);
    EXPECT_TRUE(buyer.take(kHall, code(Kind::Farm, Operation::Buy)).readBool());
    EXPECT_EQ(buyerFarm.seeds[wheat], held + 10);
    // The buyer's farm lists follow unasked.
    buyer.take(kHall, FarmCode::Crops);
}

}  // namespace
}  // namespace tovin::server
