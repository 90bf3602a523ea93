// The market as the farm opens it.
#include "FarmPanels/LoadingUI.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Routes.h"
#include "Shop/Market/MarketLayer.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

class ReviewMarket : public FarmScreen {
protected:
    // Starts at the handler of FarmUI and not at a tap on the building; whose shop opens follows
    // from the farm being shown.
    MarketLayer& openFromTheFarm() {
        findNode<FarmUI>()->openMarket();
        driver.waitUntil([&] { return findNode<MarketLayer>() != nullptr; }, "the market");
        driver.waitUntilGone(Target::node("Waiting"));
        driver.sleep(5);
        return *findNode<MarketLayer>();
    }
};

TEST_F(ReviewMarket, OnAFriendsFarmTheMarketOpensAtTheFriendsShopAndAtHomeAtTheOwn) {
    enterFarm("DirtItem");
    MarketLayer& own = openFromTheFarm();
    EXPECT_EQ(own.getOwnerId(), QNFarmManager::myUserId());
    // openFromTheFarm takes whichever MarketLayer it finds, so the own one is closed before the
    // next is opened.
    own.closeTouchUpInsideAction();

    const int friendId = driver.server().game().hub().computerPlayers.front();
    routes::goFriend(friendId);
    // The loading screen is tested first, so the farm's user id is read only once that screen is
    // gone.
    driver.waitUntil([&] { return !findNode<LoadingUI>() && findNode<FarmUI>()->getUserID() == friendId; },
                     "the friend's farm");
    EXPECT_EQ(openFromTheFarm().getOwnerId(), friendId);
}

}  // namespace
}  // namespace tovin::test
