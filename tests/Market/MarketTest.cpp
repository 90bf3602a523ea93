// Trading on the player market through its screens, against the built-in server and its computer players.
#include "Engine/Services/UserDefault.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketService.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Screen/Routes.h"
#include "Shop/Market/AddGoods.h"
#include "Shop/Market/MarketLayer.h"
#include "Support/KenText.h"
#include "tests/Market/MarketScreen.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

using server::market::Lot;

// One lot as it goes on sale, ten points. The amount in stock is separate: changeStock takes it as
// its own argument.
constexpr Lot kFame{server::market::kFameType, 0, 10};

// Lets the player trade through the screens and then compares with the server's own records, which
// the helpers below read directly.
class Market : public ShopTest {
protected:
    server::market::MarketShops store() { return server::market::MarketShops(driver.server().game().hub().database); }

    MarketLayer& open() {
        routes::openMarket(*MainScene::running());
        driver.waitFor(Target::node("MarketLayer"));
        // A dialog takes one event each half second, and the lobby's own come first.
        driver.sleep(1);
        driver.waitUntilGone(Target::node("Waiting"));
        driver.sleep(5);
        return *findNode<MarketLayer>();
    }
    // The shop of the newest advertised offer.
    MarketLayer& visitFirstAdvertiser() {
        // Goes from the advertised tab into a seller's shop. The layer stays the same and only its
        // owner changes, so the wait is for another owner id. The pause after it gives the shop's
        // goods time to arrive.
        MarketLayer& market = open();
        market.tabNewsTouchUpInsideAction();
        driver.sleep(0.5);
        driver.tap(cellAt(0));
        driver.waitUntil([&] { return market.getOwnerId() != myId(); }, "the seller's shop");
        driver.sleep(3);
        return market;
    }
    int myStock(const Lot& lot) { return store().stock(myId(), lot.metaType, lot.metaId); }
    // The market keeps fame and weapons; seeds and crops are in the farm's storehouse.
    int held(const Lot& lot) {
        // Anything that is neither seed nor crop is looked up in the market's stock, so the
        // purchase test can compare counts whatever kind of goods comes first.
        if (lot.metaType != server::market::kSeedType && lot.metaType != server::market::kCropType) return myStock(lot);
        auto& farm = driver.server().game().service<server::FarmService>()->farmOf(myId());
        return lot.metaType == server::market::kSeedType ? farm.seeds[lot.metaId] : farm.crops[lot.metaId];
    }
    std::vector<server::market::Offer> myShop() { return store().shopOf(myId()); }
};

TEST_F(Market, AnOwnShopHasFiveSlotsAndAnyLockedOneOffersTheSixthAtItsPrice) {
    enter("en");
    MarketLayer& market = open();
    EXPECT_EQ(market.getOwnerId(), myId());
    EXPECT_EQ(QNMarketManager::getInstance()->getShopSize(), 5);
    const Ken before = serverKen();
    // Slots 0 to 4 are open. Slot 7 is not the next in line, yet the question is about the sixth.
    driver.tap(cellAt(7));
    driver.waitFor(Target::text("Open one more slot in your shop for 6000 KEN?"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([] { return QNMarketManager::getInstance()->getShopSize() == 6; }, "a sixth slot");
    EXPECT_EQ(serverKen(), before - 6000);
    EXPECT_EQ(store().shopSize(myId()), 6);
}

TEST_F(Market, FamePutOnSaleIsBoughtByAComputerAndPaidWhenCollected) {
    enter("en");
    store().changeStock(myId(), kFame, 10);
    open();
    // The stock was changed directly on the server, so the client's profile has to catch up before
    // goods are chosen.
    driver.waitUntil([] { return QNProfileManager::getInstance()->getMyProfile()->getFamePoint() == 10; },
                     "the fame points");
    chooseFirstGoods(driver);
    // The slider starts in the middle of 1 to 5000.
    driver.waitFor(Target::text(kenText(2500)));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return myShop().size() == 1; }, "the offer");
    // All ten points left the stock with the offer, before anybody has bought them.
    EXPECT_EQ(myStock(kFame), 0);
    EXPECT_EQ(myShop().front().position, 0);
    // The middle of 1 and 5000 is 2500.5, and the half is dropped.
    EXPECT_EQ(myShop().front().price, 2500);

    driver.sleep(std::chrono::duration<float>(server::MarketService::kComputerPatience).count() * 2 + 1);
    ASSERT_TRUE(myShop().front().isSold());
    // Read once the sale is made, so the later comparison shows that the money comes with
    // collecting it.
    const Ken before = serverKen();
    // The shop shows the sale once it is asked again.
    driver.tap(Target::picture("market/home.png"));
    driver.waitFor(Target::picture("market/soldout.png"));
    driver.sleep(2);
    driver.tap(cellAt(0));
    driver.waitUntil([&] { return myShop().empty(); }, "the sale collected");
    EXPECT_EQ(serverKen(), before + 2500);
    EXPECT_TRUE(driver.server().game().hub().bank.agreesWithLedger());
}

TEST_F(Market, AnAdvertisedOfferIsBoughtFromItsShopAtExactlyThePlayersKen) {
    enter("en");
    MarketLayer& market = visitFirstAdvertiser();
    const auto offer = market.offerAt(0, true);
    ASSERT_TRUE(offer);
    const int price = offer->offer().getPrice();
    // Read from the server's record, because the lot's type decides where held looks for it. The
    // count must be taken before the purchase.
    const auto lot = store().find(offer->offer().getMarketId())->lot;
    const int heldBefore = held(lot);
    // Exactly the price is the edge at which a purchase must still go through. The balance then
    // ends at 0, which the wait below takes as the sign that it did.
    setKen(price);
    driver.tap(cellAt(0));
    driver.waitFor(driver.key(offer->kind == MarketEntry::Kind::Horse ? "confirmbuy" : "confirmbuygoods"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return serverKen() == 0; }, "the purchase");
    // Fetched anew, since the buyer is noted only with the purchase.
    const auto sold = store().find(offer->offer().getMarketId());
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->buyer, myId());
    EXPECT_EQ(held(sold->lot), heldBefore + sold->lot.count);
}

TEST_F(Market, ThePriceSliderMovesInStepsThatGrowWithTheLeastPrice) {
    // Each limit still belongs to the smaller step: 100 moves by 1 and 101 by 10. Only the first
    // entry names std::pair, and it has to: the type of the whole list is deduced from it.
    for (const auto& [least, step] : {std::pair{1, 1},
                                      {100, 1},
                                      {101, 10},
                                      {1'000, 10},
                                      {1'001, 100},
                                      {10'000, 100},
                                      {100'000, 1'000},
                                      {100'001, 10'000}}) {
        EXPECT_EQ(PricingDialog::stepFor(least), step) << least;
    }
    enter("en");
    const auto horse = makeRef<HorseForSale>();
    horse->setMinPrice(150);
    horse->setMaxPrice(20'000);
    const auto dialog = MainScene::running()->addChild(makeRef<AddHorse>(), ui::kDialogZ);
    dialog->onSelecthorse(horse.get(), 3);
    // The slider runs from 15 to 2000 and starts at 1007.5.
    EXPECT_EQ(dialog->getDeta(), 10);
    // The step for a least price of 150 is 10. The 1007.5 is cut to 1007 whole steps before it is
    // multiplied; rounding up would give 10080.
    EXPECT_EQ(dialog->getPrice(), 10'070);
    driver.waitFor(Target::text(kenText(10070)));
}

// The question was about one offer: if it sells to somebody else meanwhile, Yes must not buy what took its slot.
TEST_F(Market, YesBuysTheOfferThatWasAskedAboutAndNoOther) {
    enter("en");
    MarketLayer& market = visitFirstAdvertiser();
    const auto asked = market.offerAt(0, true);
    ASSERT_TRUE(asked);
    driver.tap(cellAt(0));
    driver.waitFor(driver.key(asked->kind == MarketEntry::Kind::Horse ? "confirmbuy" : "confirmbuygoods"));

    const int seller = market.getOwnerId();
    auto shops = store();
    // Sells the offer behind the open dialog, then puts a copy without a buyer at position 0. The
    // copy has the same seller, goods and price, so a purchase that went by any of these would
    // take the wrong one.
    shops.setBuyer(asked->offer().getMarketId(), driver.server().game().hub().computerPlayers.back());
    server::market::Offer newcomer = *shops.find(asked->offer().getMarketId());
    newcomer.buyer = 0;
    newcomer.position = 0;
    const std::int64_t newcomerId = shops.add(newcomer);
    // Fame, farm goods and weapons are asked for separately. The replies renew the client's lists
    // while the question is still open.
    sendRequest(QNMarketMessageFactory::getFameInShopMessage(seller));
    sendRequest(QNMarketMessageFactory::getFarmInShopMessage(seller));
    sendRequest(QNMarketMessageFactory::getWeaponInShopMessage(seller));
    driver.sleep(3);

    const Ken before = serverKen();
    driver.tap(Target::picture("UI/okbtn.png"));
    // A purchase that must not happen cannot be waited for, so a fixed pause gives a wrong one the
    // time to show.
    driver.sleep(3);
    EXPECT_EQ(serverKen(), before);
    EXPECT_FALSE(store().find(newcomerId)->isSold());
}

}  // namespace
}  // namespace tovin::test
