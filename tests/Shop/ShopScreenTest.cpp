// Buying from the catalogue, on the shop screen and in the race's shop popup.
#include "CustomControl/KVControlCheckBox.h"
#include "Engine/Services/UserDefault.h"
#include "LocalServer/GameServer.h"
#include "Screen/Routes.h"
#include "Shop/KVItemShop.h"
#include "Shop/ShopScene.h"
#include "Support/KenText.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

class Shop : public ShopTest {
protected:
    template <class T>
    static void collect(Node* root, std::vector<T*>& found) {
        // Takes the root itself and then its whole subtree, parents before children. Hidden nodes
        // are included, so callers that care must ask isShown.
        if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (const Ref<Node>& child : root->getChildren()) collect(child.get(), found);
    }

    void openShop() {
        routes::showShop();
        driver.waitFor(Target::node("ShopLayer"));
        driver.sleep(1);
    }

    // Reads the server's own list instead of the screen. A breed appears once for each horse, so
    // buying a second one of a kind raises its count.
    std::vector<int> ownedBreeds() {
        std::vector<int> breeds;
        for (const auto& horse : driver.server().game().hub().horses.ownedBy(myId())) breeds.push_back(horse.breed);
        return breeds;
    }

    // The dapple grey lists at 5,000 and sells at 4,000. Returns how many the player had.
    long pickDappleGreyWith(Ken ken) {
        enter("en");
        // The balance is set before the shop opens, and the horses are counted before anything is
        // bought, so that a test can compare the count afterwards.
        setKen(ken);
        const auto owned = std::ranges::count(ownedBreeds(), kDappleGrey);
        openShop();
        // The shop opens on the top class, so the tab with this horse has to be chosen first.
        driver.tap(driver.key("socap"));
        driver.tap(Target::text("Dapple grey"));
        driver.waitFor(Target::text(kenText(5000)));
        return owned;
    }

    static constexpr int kDappleGrey = 3;

    void buy(const std::string& questionKey) {
        driver.tap(driver.key("buy"));
        // Waits for the expected question, so that the OK button tapped next belongs to it.
        driver.waitFor(driver.key(questionKey));
        driver.tap(Target::picture("UI/okbtn.png"));
    }
};

TEST_F(Shop, HorsesAreSortedIntoTheFiveClassesByLevel) {
    // The levels are pairs around each border: 10 and 11, 44 and 45, 99 and 100, 119 and 120.
    for (const auto& [level, expected] :
         {std::pair{1, 0}, {10, 0}, {11, 1}, {44, 1}, {45, 2}, {99, 2}, {100, 3}, {119, 3}, {120, 4}, {150, 4}}) {
        EXPECT_EQ(ShopLayer::classOf(level), expected) << level;
    }
}

TEST_F(Shop, OpensOnTheTopClassAndEveryClassHasHorses) {
    enter("en");
    openShop();
    auto* shop = findNode<ShopLayer>();
    // Classes count from 0, so 4 is the last of the five.
    EXPECT_EQ(shop->getSelectedClass(), 4);
    driver.waitFor(Target::text("Pegasus"));
    for (const char* key : {"socap", "trungcap", "caocap", "thuongcap", "sieucap"}) {
        driver.tap(driver.key(key));
        driver.sleep(1);
        EXPECT_GT(findNode<KVGridView>()->getContainer().getChildren().size(), 0U) << key;
    }
}

// What is charged is what must be at hand.
// Each level figure stands on its badge, and the five class ribbons stand in one row.
TEST_F(Shop, LevelsSitOnTheirBadgesAndTheClassesInOneRow) {
    enter("en");
    openShop();
    std::vector<KVItemShop*> cells;
    collect(findNode<ShopLayer>(), cells);
    int levels = 0;
    for (KVItemShop* cell : cells) {
        std::vector<Sprite*> sprites;
        collect(cell, sprites);
        const auto badge = std::ranges::find_if(sprites, [](const Sprite* sprite) {
            // A cell without a visible badge is skipped below, because its labels have nothing to
            // stand on.
            return sprite->isShown() && sprite->shownPicture() == "UI/horselvl.png";
        });
        if (badge == sprites.end()) continue;
        const Rect plank = (*badge)->getWorldBox();
        std::vector<Label*> labels;
        collect(cell, labels);
        for (const Label* label : labels) {
            const Rect figure = label->getWorldBox();
            // Picks labels near the badge with room to spare, so that a misplaced figure is caught
            // and not passed over. With a badge from 100 to 130, a figure from 150 to 165 gets
            // through here, as 150 is below 170, and then fails the check against 130.
            if (!label->isShown() || label->getString().empty() || figure.center().x < plank.x ||
                figure.center().x > plank.right() || figure.y > plank.top() + 40 || figure.top() < plank.y) {
                continue;
            }
            EXPECT_GE(figure.y, plank.y) << label->getString();
            EXPECT_LE(figure.top(), plank.top()) << label->getString();
            ++levels;
        }
    }
    // Without a single figure the loop would have checked nothing.
    EXPECT_GT(levels, 0);

    // The set keeps each height once, so one entry means that all five ribbons start at exactly
    // the same height.
    std::set<float> rows;
    for (const char* key : {"socap", "trungcap", "caocap", "thuongcap", "sieucap"}) {
        rows.insert(driver.find(driver.key(key))->getParent()->getWorldBox().y);
    }
    EXPECT_EQ(rows.size(), 1U);

    // The own KEN stands level with the middle of its coin, clear of the header bar's top edge.
    const auto coin = driver.find(Target::picture("UI/Ken_add_big.png"));
    const auto ken = driver.find(Target::text("100,000"));
    ASSERT_TRUE(coin && ken);
    EXPECT_NEAR(ken->getWorldBox().center().y, coin->getWorldBox().center().y, 2);
}

TEST_F(Shop, AHorseOnSaleAsksForItsListPriceAndTakesItsSellingPrice) {
    const auto owned = pickDappleGreyWith(5'000);
    buy("confirmbuy");
    // 5,000 just meets the list price, and 5,000 - 4,000 leaves 1,000: only the selling price is
    // taken.
    driver.waitUntil([&] { return myKen() == 1'000; }, "the price taken");
    driver.waitFor(driver.key("buysuccess"));
    EXPECT_EQ(std::ranges::count(ownedBreeds(), kDappleGrey), owned + 1);
}

// Enough for the selling price is not enough: the shop asks for the list price.
TEST_F(Shop, TooLittleKenOffersATopUpInstead) {
    // 4,999 would cover the 4,000 charged but is one short of the 5,000 asked for.
    const auto owned = pickDappleGreyWith(4'999);
    driver.tap(driver.key("buy"));
    driver.waitFor(driver.key("notenoughken"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitFor(Target::node("BuyPopup"));
    // The refusal must not have added a horse on the server either.
    EXPECT_EQ(std::ranges::count(ownedBreeds(), kDappleGrey), owned);
}

TEST_F(Shop, ABoardBackgroundIsBought) {
    enter("en");
    openShop();
    driver.tap(Target::picture("UI/decor.png"));
    driver.waitFor(Target::text("Autumn fair"));
    const Ken before = myKen();
    buy("confirmbuybg");
    // Compared with the balance read just before buying, so the test does not depend on what the
    // player starts with.
    driver.waitUntil([&] { return myKen() == before - 15'000; }, "the course's price");
    // Exactly one item: the purchase arrived once, and the player had none before.
    EXPECT_EQ(driver.server().game().hub().items.ownedBy(myId()).size(), 1U);
}

TEST_F(Shop, TheRacesShopPopupSellsAllHorsesInOneList) {
    enter("en");
    driver.enterRace();
    routes::openShopPopup(*MainScene::running());
    driver.waitFor(Target::node("ShopMini"));
    // No class tab is tapped here, since the popup's single list offers the horse at once.
    driver.waitFor(Target::text("Chestnut"));
    const Ken before = myKen();
    buy("confirmbuy");
    driver.waitUntil([&] { return myKen() == before - 2'000; }, "the chestnut's price");
    // Counted after the first purchase has been paid for, so the second one must add a further
    // horse and not merely confirm the first.
    const auto chestnuts = std::ranges::count(ownedBreeds(), 1);
    buy("confirmbuy");
    driver.waitUntil([&] { return std::ranges::count(ownedBreeds(), 1) == chestnuts + 1; }, "a new chestnut");
    driver.waitFor(driver.key("buysuccess"));
}

}  // namespace
}  // namespace tovin::test
