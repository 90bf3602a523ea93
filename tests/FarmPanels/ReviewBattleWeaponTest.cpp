// The weapon tray on the battle screen itself: the display's own tray, opened with its button over the target's farm,
// and the farm beneath it.
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Drives the battle screen through taps on a guest's farm and checks the weapon tray against the
// farm grid beneath it. The fixture puts two bombs into the player's stock on the server, enters
// the farm by the market, and opens an attack only when a test asks for it. From then on a choice
// is read in two places, the tray and the grid, and the outcome in the client's lists as well as
// the server's stock. The helpers expect an order: attack first if battle mode is wanted, then the
// tray opened, then a bomb tapped.
constexpr int kBomb = 1;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

class ReviewBattleWeapon : public GameTest {
protected:
    // The bombs go into the server's stock before the market is tapped, so they are already there
    // when the farm loads. Nothing can attack until the horses and the search price have arrived,
    // hence the last wait.
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        me = QNFarmManager::myUserId();
        (void)shops().changeStock(me, {FarmMetaType::Bomb, kBomb, 0}, 2);
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        driver.waitUntil([] { return !farm().getAttackHorses().empty() && farm().getKENSearch() > 0; },
                         "the horses chosen and the price of a search");
    }

    // Waits in three stages, because each later one relies on the one before: the map must exist
    // with an attacker set before its grid can be asked for items, and the tray is filled
    // separately from the grid.
    void attack() {
        findNode<FarmUI>()->attackTouchUpInsideAction();
        driver.waitUntil([&] { return !findNode<LoadingUI>() && map() && map()->getAttacker(); },
                         "the target's farm in attack mode");
        driver.waitUntil([&] { return !map()->getFarmMaxtrix()->getItems().empty(); }, "the target's farm drawn");
        driver.waitUntil([&] { return !tray().getItems().empty(); }, "the bombs in the tray");
    }

    server::market::MarketShops shops() { return server::market::MarketShops(driver.server().game().hub().database); }
    MapFarm* map() { return findNode<MapFarm>(); }
    QNUseRecips& tray() { return *findNode<QNUseRecips>(); }

    QNFarmInventItem& row(int index) {
        auto* list = tray().getChildByTag<KVGridView>(QNUseRecips::kListTag);
        return *list->getCell(index)->getChildByTag<QNFarmInventItem>(1);
    }

    // The ring that marks the chosen weapon.
    static bool ringed(const QNFarmInventItem& icon) {
        // The ring may stay a child while hidden, so being visible counts as well as being an
        // animation.
        return std::ranges::any_of(icon.getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<const QNAnimationBase*>(child.get()) && child->isVisible();
        });
    }

    void openTray() {
        // The button is tapped only when the tray is closed, so a test may call this again after
        // switching modes.
        if (!tray().isOpen()) play("tap picture \"farm/btnvukhi.png\"");
        driver.sleep(0.5F);
        ASSERT_TRUE(tray().isOpen());
    }

    void tapBomb() {
        const auto& items = tray().getItems();
        const auto bomb = std::ranges::find_if(items, [](const auto& item) { return item->getMetaId() == kBomb; });
        ASSERT_NE(bomb, items.end());
        auto* list = tray().getChildByTag<KVGridView>(QNUseRecips::kListTag);
        // The bomb's place in the tray's items serves as its cell index, so the list must show its
        // cells in the same order as getItems().
        const Rect box = list->getCell(static_cast<int>(bomb - items.begin()))->getWorldBox();
        driver.tap(Point{box.x + 30, box.y + 40});
    }

    int me = 0;
};

// Chosen, then tapped again: the weapon is let go on the tray, and the next touch on the farm throws nothing.
TEST_F(ReviewBattleWeapon, ABombChosenTwiceIsLetGoAndTheFarmThrowsNothing) {
    attack();
    openTray();
    FarmMatrix& grid = *map()->getFarmMaxtrix();

    tapBomb();
    EXPECT_EQ(tray().getSelectedMetaId(), kBomb);
    EXPECT_EQ(grid.getWeaponSelection(), kBomb) << "the grid hears of the choice";
    tapBomb();
    // A meta id of 0 stands for no choice, in the tray and in the grid alike.
    EXPECT_EQ(tray().getSelectedMetaId(), 0);
    EXPECT_EQ(grid.getWeaponSelection(), 0);
    EXPECT_TRUE(tray().isOpen()) << "a tap on the tray is a choice, not a throw";

    Ref<FarmItem> barn;
    for (const auto& item : grid.getItems()) {
        if (item->getCellInfo().type == FarmMetaType::Barn) barn = item;
    }
    ASSERT_TRUE(barn);
    // Read before the touch, so that the check at the end compares the same barn with its own
    // earlier strength.
    const int full = barn->getCellInfo().hp;
    driver.tap(grid.convertToWorldSpace(barn->getPosBattle()));
    // Three seconds leave room for a throw or a battle request to show itself; checking at once
    // would pass before either had happened.
    driver.sleep(3);
    EXPECT_FALSE(tray().isOpen()) << "the touch on the farm closed the tray";
    EXPECT_FALSE(findNode<FarmUI>()->getStartBattle());
    EXPECT_LE(farm().getBattleID(), 0) << "no battle was asked for";
    EXPECT_EQ(grid.getAttackWeaLost(), "");
    EXPECT_EQ(barn->getCellInfo().hp, full);
    EXPECT_EQ(tray().getItems().front()->getNum(), 2);
    // The tray's count is the client's view; this one reads the server's stock, so a bomb spent on
    // one side only is noticed too.
    EXPECT_EQ(shops().stock(me, FarmMetaType::Bomb, kBomb), 2);
}

// At home a weapon shows the hint that it is dragged out; in an attack the chosen one wears the ring.
TEST_F(ReviewBattleWeapon, TheTrayShowsItsWeaponsAsStoredThingsWithTheLookOfTheMode) {
    // Opened before attack(), since the drag hint belongs to the home mode. The row is looked up
    // again after the switch instead of being kept from here.
    openTray();
    EXPECT_NE(row(0).getChildByTag(QNFarmInventItem::kRecipTag), nullptr) << "dragged out at home";
    EXPECT_NE(row(0).getPicture(), nullptr);

    attack();
    openTray();
    EXPECT_EQ(row(0).getChildByTag(QNFarmInventItem::kRecipTag), nullptr) << "tapped in an attack";
    EXPECT_FALSE(ringed(row(0)));
    tapBomb();
    EXPECT_TRUE(ringed(row(0)));
    tapBomb();
    EXPECT_FALSE(ringed(row(0)));
}

}  // namespace
}  // namespace tovin::test
