// The market opened from the farm: goods put on sale leave the farm's storehouse, bought goods land in it, and the
// farm's own lists on the client follow without being asked.
#include "LocalServer/Market/MarketService.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Ui.h"
#include "Shop/Market/KVItemFarmSelect.h"
#include "Shop/Market/KVItemMarket.h"
#include "Shop/Market/MarketLayer.h"
#include "Shop/Market/SelectToMarket.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Market/MarketScreen.h"

namespace tovin::test {
namespace {

using server::market::Kind;
using server::market::Offer;

// Trades from inside the farm scene. The tests reach past the screens into the built-in server to
// set up and check its state, and read the client's managers separately: the two hold their own
// copies, and a reply has to travel before they agree.
class MarketFromTheFarm : public FarmScreen {
protected:
    void SetUp() override { enterFarm("AnimItem"); }

    static int me() { return QNProfileManager::getInstance()->getMyProfile()->getUserId(); }
    server::Hub& hub() { return driver.server().game().hub(); }
    server::market::MarketShops store() { return server::market::MarketShops(hub().database); }

    // Through the farm's market building.
    MarketLayer& openMarket() {
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that has a result. The check before the tap keeps a missing building from being
        // dereferenced.
        QNButtonFarm* building = map->getButton(MapFarm::MapButton::Market);
        EXPECT_NE(building, nullptr);
        if (building) driver.tap(middleOf(*building));
        driver.waitFor(Target::node("MarketLayer"));
        driver.sleep(1);
        driver.waitUntilGone(Target::node("Waiting"));
        driver.sleep(5);
        return *findNode<MarketLayer>();
    }

    // What the client's storehouse shows of a crop.
    static int shownCrops(int metaId) {
        // The first entry of the crop decides. A crop without an entry counts as 0, so one that is
        // used up and one never owned look alike.
        for (const auto& entry : QNFarmManager::getInstance()->getFarmVegeItems(0)) {
            if (entry && entry->getMetaType() == server::market::kCropType && entry->getMetaId() == metaId) {
                return entry->getNum();
            }
        }
        return 0;
    }

    // Whether a market cell shows this picture, by the end of its file name.
    bool cellShows(const std::string& ending) {
        std::vector<Node*> open{Stage::getInstance()->getRunningScene()};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            // Children are stored before the node itself is tested, so the search also goes down
            // through nodes outside a cell. Only direct children of a KVItemMarket are compared; a
            // node without a parent casts to null and is passed over.
            for (const Ref<Node>& child : node->getChildren()) open.push_back(child.get());
            if (!dynamic_cast<KVItemMarket*>(node->getParent())) continue;
            if (node->shownPicture().ends_with(ending)) return true;
        }
        return false;
    }

    int wheat = server::farm::seeds()[0].metaId;
};

TEST_F(MarketFromTheFarm, CropsOnSaleLeaveTheStorehouseAndAComputerBuysThem) {
    serverFarm(me()).crops[wheat] = 12;
    // The wheat was written straight into the server's farm, so the client has to ask for its list
    // before the screens can show it.
    QNFarmManager::getInstance()->pullMyFarmVegeItemList();
    driver.waitUntil([&] { return shownCrops(wheat) == 12; }, "twelve wheat in the storehouse");
    openMarket();
    chooseFirstGoods(driver);
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return store().shopOf(me()).size() == 1; }, "the offer");

    const Offer offer = store().shopOf(me()).front();
    EXPECT_EQ(offer.kind, Kind::Farm);
    EXPECT_EQ(offer.lot.metaType, server::market::kCropType);
    EXPECT_EQ(offer.lot.metaId, wheat);
    // Of 12 wheat one lot of ten is gone, though nobody has bought it yet: goods leave the
    // storehouse when they go on sale.
    EXPECT_EQ(serverFarm(me()).crops[wheat], 2);
    driver.waitUntil([&] { return shownCrops(wheat) == 2; }, "the storehouse told");
    driver.waitUntil([&] { return cellShows("wheat_harvest.png"); }, "the crop's own picture in its slot");

    // Twice the computers' patience and one second more, counted in seconds; a patience of 30 s
    // would make it 61 s.
    driver.sleep(std::chrono::duration<float>(server::MarketService::kComputerPatience).count() * 2 + 1);
    ASSERT_TRUE(store().find(offer.id)->isSold());
    // Taken after the sale but before it is collected, so the difference checked below is what
    // collecting pays.
    const Ken before = hub().bank.balance(me());
    driver.sleep(10);
    EXPECT_NE(driver.find(Target::picture("market/soldout.png")), nullptr) << "the open shop shows the sale";
    driver.tap(Target::picture("market/home.png"));
    driver.waitFor(Target::picture("market/soldout.png"));
    driver.sleep(2);
    driver.tap(cellAt(0));
    driver.waitUntil([&] { return store().shopOf(me()).empty(); }, "the sale collected");
    EXPECT_EQ(hub().bank.balance(me()), before + offer.price);
    EXPECT_EQ(serverFarm(me()).crops[wheat], 2);
}

// Crops go on sale ten at a time: with fewer the chooser lists none and says so.
TEST_F(MarketFromTheFarm, TheChooserListsCropsFromTenOnAndSaysWhyFewerAreNot) {
    openMarket();
    // The two counts lie on either side of the limit. Nothing is put on sale here, so the first
    // slot is still empty in the second pass.
    for (const auto& [held, listed] : {std::pair{9, false}, std::pair{10, true}}) {
        SCOPED_TRACE(held);
        serverFarm(me()).crops[wheat] = held;
        QNFarmManager::getInstance()->pullMyFarmVegeItemList();
        driver.waitUntil([&] { return shownCrops(wheat) == held; }, "the wheat in the storehouse");
        driver.tap(cellAt(0));
        driver.waitFor(Target::node("SelectToMarket"));
        driver.tap(Target::picture("UI/item.png"));
        driver.sleep(0.5);
        EXPECT_EQ(driver.find(Target::text(ui::text("emptysalegoods"))) != nullptr, !listed);
        EXPECT_EQ(findNode<KVItemFarmSelect>() != nullptr, listed);
        // The chooser has to be gone before the next pass, which taps the first slot again.
        findNode<SelectToMarket>()->closeTouchUpInsideAction();
        driver.waitUntilGone(Target::node("SelectToMarket"));
    }
}

TEST_F(MarketFromTheFarm, AnOfferBoughtFromAnotherShopLandsInTheOwnStorehouse) {
    // The computer's crops are the only advertised offer, so they stand first on the advertised tab.
    const int computer = hub().computerPlayers.front();
    hub().database.run("UPDATE market_offers SET advertise = 0");
    auto shops = store();
    // Frees the seller's first slot for the offer added below, because the test later taps that
    // slot in the seller's shop.
    for (const Offer& each : shops.shopOf(computer)) {
        if (each.position == 0) shops.remove(each.id);
    }
    const int tomato = server::farm::seeds()[1].metaId;
    const Offer crops{.kind = Kind::Farm,
                      .seller = computer,
                      .position = 0,
                      .price = 300,
                      .advertised = true,
                      .lot = {server::market::kCropType, tomato, 10}};
    const std::int64_t id = shops.add(crops);
    // The farm may already hold some tomatoes, so the purchase is checked as a gain of ten and not
    // as a total.
    const int held = serverFarm(me()).crops[tomato];
    const Ken before = hub().bank.balance(me());

    MarketLayer& market = openMarket();
    market.tabNewsTouchUpInsideAction();
    driver.sleep(0.5);
    // The same point is tapped twice with a different meaning: here it leads to the shop of the
    // first advertiser, and once the owner has changed it picks the offer in that shop's first
    // slot.
    driver.tap(cellAt(0));
    driver.waitUntil([&] { return market.getOwnerId() == computer; }, "the seller's shop");
    driver.sleep(3);
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("Popup"));
    EXPECT_NE(driver.find(driver.key("confirmbuygoods")), nullptr) << "crops are no horse";
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return store().find(id)->isSold(); }, "the purchase");
    driver.waitFor(driver.key("buysuccessgoods"));

    // A sold offer stays in the store with its buyer noted, so it can still be found by its id.
    EXPECT_EQ(store().find(id)->buyer, me());
    EXPECT_EQ(hub().bank.balance(me()), before - 300);
    EXPECT_EQ(serverFarm(me()).crops[tomato], held + 10);
    driver.waitUntil([&] { return shownCrops(tomato) == held + 10; }, "the storehouse told");
}

}  // namespace
}  // namespace tovin::test
