// Every panel and dialog of the market in each language: a missing picture or text fails the run. With TOVIN_SHOTS
// set to a folder, each is also photographed there.
#include <cstdlib>

#include "Engine/Services/UserDefault.h"
#include "LocalServer/Market/MarketShops.h"
#include "LocalServer/Store/Levels.h"
#include "Screen/Routes.h"
#include "Shop/Market/MarketLayer.h"
#include "tests/Market/MarketScreen.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

// The parameter is the language the game is entered in. It also begins each picture's file name,
// so the runs do not overwrite one another's pictures.
class MarketPanels : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    void shot(const std::string& name) {
        driver.sleep(0.5);
        // Without the variable only the half second passes. With the folder /tmp/m and the
        // language vi, the name unlock gives the command "shot /tmp/m/vi-unlock.png".
        if (const char* folder = std::getenv("TOVIN_SHOTS")) {
            play(std::string("shot ") + folder + "/" + GetParam() + "-" + name + ".png");
        }
    }
    // A horse for the chooser's first page and fame for its item page; 20 points are enough for
    // two lots of ten.
    void giveGoods() {
        auto& hub = driver.server().game().hub();
        server::market::MarketShops(hub.database).changeStock(myId(), {server::market::kFameType, 0, 10}, 20);
        const server::Horse horse = hub.horses.add(myId(), *server::findBreed(8));
        hub.horses.addExperience(horse.id, server::experienceAtLevel(41));
    }
    void cancel() { driver.tap(Target::picture("UI/cancelbtn.png")); }
};

TEST_P(MarketPanels, ShowEveryPictureAndText) {
    enter(GetParam());
    giveGoods();
    routes::openMarket(*MainScene::running());
    driver.sleep(1);
    driver.waitUntilGone(Target::node("Waiting"));
    driver.sleep(5);
    MarketLayer& market = *findNode<MarketLayer>();
    shot("shop-own");
    // Index 7 lies past the five slots of a new shop, so the tap asks about opening one more.
    driver.tap(cellAt(7));
    driver.waitFor(Target::node("Popup"));
    shot("unlock");
    cancel();
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("SelectToMarket"));
    driver.sleep(1);
    shot("choose-horse");
    driver.tap(kFirstChoice);
    driver.waitFor(Target::node("AddHorse"));
    shot("price-horse");
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.sleep(3);
    // The horse went into slot 0, so the fame takes the next one.
    driver.tap(cellAt(1));
    driver.waitFor(Target::node("SelectToMarket"));
    driver.tap(Target::picture("UI/item.png"));
    shot("choose-item");
    driver.tap(kFirstChoice);
    driver.waitFor(Target::node("AddItem"));
    shot("price-item");
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.sleep(3);
    shot("shop-offer");
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("Popup"));
    shot("take-back");
    // The offer must stay on sale, as the advertised tab below counts on both own offers standing
    // first.
    cancel();
    market.tabNewsTouchUpInsideAction();
    shot("advertised");
    // The own horse and fame come first.
    driver.tap(cellAt(2));
    driver.waitUntil([&] { return market.getOwnerId() != myId(); }, "the seller's shop");
    driver.sleep(3);
    shot("shop-other");
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("Popup"));
    shot("confirm-buy");
    cancel();
    // Emptied only now, so that the same offer brings another dialog than the one just cancelled.
    setKen(0);
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("Popup"));
    shot("not-enough-ken");
}

INSTANTIATE_TEST_SUITE_P(Languages, MarketPanels, testing::Values("vi", "en", "china", "german"));

}  // namespace
}  // namespace tovin::test
