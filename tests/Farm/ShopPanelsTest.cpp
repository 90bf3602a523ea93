/*
 * Plays the shop, the storehouse, the house and the level-up dialog on a guest's farm, and
 * compares what the panels show with what the farm manager and the profile hold. The panel tests
 * begin with openShop, which enters the farm and leaves the shop open. Purchases go through
 * tapPack and buyPack, upgrades through openStorehouseUpgrades, and drags through press and
 * moveTo, which work on the stage's touches directly. Results that come later are polled for with
 * waitUntil, while a thing that must not happen is given a pause before the counts are compared.
 */
#include "FarmPanels/FarmThumb.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmAchievementItem.h"
#include "FarmPanels/Shop/QNFarmHouse.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Shop/QNFarmUnlock.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Farm/FarmBuildings.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

// The hand-made touches share this id, so a test can tell that the touch reaching the listener is
// the one it pressed.
constexpr int kFinger = 7;
// The meta id of the seed whose row reads "Wheat". The rows are found by their English text and
// the seeds counted by this id, so the two must stay a pair.
constexpr int kWheat = 601;

// Hears what the shop hands to the farm.
struct BoughtItems : ControlOptionListener {
    // Only the ids are kept, so neither the meta nor the touch has to outlive the call. Both lists
    // grow together, and the same index in each belongs to one purchase.
    void onBuyItem(const QNFarmMeta& meta, Touch& touch) override {
        metaIds.push_back(meta.getMetaId());
        touchIds.push_back(touch.getId());
    }
    std::vector<int> metaIds;
    std::vector<int> touchIds;
};

// Holds the steps the tests share. The ASSERT checks inside tapPack end only that helper, so the
// calling test runs on after a failure there.
class ShopPanels : public GameTest {
protected:
    // The storehouse's panel on its tab of upgrades; null when no panel opened.
    QNFarmInvent* openStorehouseUpgrades(const QNCell& storage) {
        findNode<FarmUI>()->showInvent(storage);
        auto* invent = findNode<QNFarmInvent>();
        if (!invent) return nullptr;
        driver.sleep(0.5F);
        // Calls the tab's action directly instead of tapping its picture, so only the panel itself
        // has to be open by now.
        invent->tabUpgradeTouchUpInsideAction();
        driver.sleep(0.5F);
        return invent;
    }

    QNFarmShop& openShop() {
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        // The shop's node is there before it is opened; tapping the button below only brings it
        // into view.
        auto* shop = findNode<QNFarmShop>();
        EXPECT_NE(shop, nullptr);
        driver.tap(Target::picture("farm/button_shop.png"));
        driver.sleep(0.5F);
        EXPECT_TRUE(shop->isShown());
        return *shop;
    }

    // Half the content size is the middle in the node's own coordinates, (40, 20) for a node of 80
    // by 40, which is then turned into a world point for the touch.
    static Point centreOf(const Node& node) {
        const Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A seed the farm has no entry for counts as 0, so a first purchase also shows up as a rise.
    int heldSeeds(int metaId) const {
        const auto seed = QNFarmManager::getInstance()->getFarmVegeItem(FarmMetaType::Seed, metaId);
        return seed ? seed->getNum() : 0;
    }

    // The places taken, not the room there is: the tests weigh this against getCapacity().
    int stored() const { return QNFarmManager::getInstance()->getCurrentCapacityInvent(QNFarmManager::myUserId()); }

    // Opens the chooser on that row and taps a pack: 0 for one, 1 for five, 2 for ten.
    void tapPack(QNFarmShop& shop, const std::string& row, int pack) {
        driver.tap(Target::text(row));
        driver.sleep(0.6F);
        auto* chooser = shop.getSeedChooser();
        ASSERT_NE(chooser, nullptr);
        ASSERT_NE(chooser->getPackButton(pack), nullptr) << "the row's picture is cached by now";
        driver.tap(centreOf(*chooser->getPackButton(pack)));
    }

    // Use only for a pack that must succeed, because it waits until the count of seeds rises. Any
    // rise ends the wait, so a caller that needs the exact amount has to check stored() itself.
    void buyPack(QNFarmShop& shop, const std::string& row, int pack, int metaId) {
        const int before = heldSeeds(metaId);
        tapPack(shop, row, pack);
        driver.waitUntil([&] { return heldSeeds(metaId) > before; }, "the seeds");
        driver.sleep(1.6F);
    }

    // The building of that type as the farm has it.

    static Ken myKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }

    // Puts the finger down and leaves it there, so the test has to end the touch itself. The frame
    // lets the panel react before the next step.
    void press(Point at) {
        Stage::getInstance()->beginTouch(kFinger, at);
        driver.frame();
    }

    // A frame runs after each move, so a drag made of several points is seen as several steps and
    // not as one jump.
    void moveTo(Point at) {
        Stage::getInstance()->moveTouch(kFinger, at);
        driver.frame();
    }
};

TEST_F(ShopPanels, PacksFillTheStorehouseAndOneThatWouldOverfillItIsNotAskedFor) {
    QNFarmShop& shop = openShop();
    shop.setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    const auto storage = QNFarmManager::getInstance()->getFarmInvent(QNFarmManager::myUserId());
    ASSERT_NE(storage, nullptr);
    // With 10 of 60 places taken, tens go in up to 50, as one more would pass 58. A five then
    // makes 55, and three ones make 58.
    const int capacity = storage->getCapacity();
    // Tens and fives, then ones, until two places are left.
    while (stored() + 10 <= capacity - 2) buyPack(shop, "Wheat", 2, kWheat);
    while (stored() + 5 <= capacity - 2) buyPack(shop, "Wheat", 1, kWheat);
    while (stored() < capacity - 2) buyPack(shop, "Wheat", 0, kWheat);
    ASSERT_EQ(stored(), capacity - 2);

    // The single seed takes 58 to 59 in a storehouse of 60, leaving one place free.
    buyPack(shop, "Wheat", 0, kWheat);
    EXPECT_EQ(stored(), capacity - 1);

    const int seeds = heldSeeds(kWheat);
    // Five more would make 64 of 60. This is tapPack and not buyPack, which would wait for seeds
    // that are not coming.
    tapPack(shop, "Wheat", 1);
    driver.waitFor(driver.key("inventoryfull"));
    EXPECT_TRUE(shop.getSeedChooser()->isActive()) << "nothing was bought";
    // Leaves time for a late purchase to show before the counts are compared.
    driver.sleep(2);
    EXPECT_EQ(heldSeeds(kWheat), seeds);
    EXPECT_EQ(stored(), capacity - 1);
}

// The storehouse's next level, started from its panel and hurried, holds 100: a pack fits at 98, a larger one not.
TEST_F(ShopPanels, AnUpgradedStorehouseTakesPacksUpToItsNewRoom) {
    QNFarmShop& shop = openShop();
    auto* hud = findNode<FarmUI>();
    const QNCell* storage = buildingOf(FarmMetaType::Storage);
    ASSERT_NE(storage, nullptr);
    // Copied out now, so hurrying the upgrade later does not depend on the cell pointer still
    // being good.
    const std::int64_t storageId = storage->id;
    auto* invent = openStorehouseUpgrades(*storage);
    ASSERT_NE(invent, nullptr);
    const Ken before = myKen();
    // The first cell of the list is the next level, the only one that can be started. The row
    // itself is the cell's child with tag 1.
    auto* row = invent->getUpgradeList().getCell(0);
    ASSERT_NE(row, nullptr);
    driver.tap(centreOf(*row->getChildByTag(1)));
    driver.waitUntil([&] { return myKen() == before - 1500; }, "the upgrade paid");
    EXPECT_FALSE(invent->isShown()) << "starting an upgrade closes the panel";
    // What the status bubble's skip sends.
    QNFarmManager::getInstance()->quickUpgradeFarmItem(storageId);
    // Fetches the meta anew on each call, so the poll sees the upgraded storehouse. With no meta
    // it gives 0 and the wait goes on.
    const auto capacity = [] {
        const auto meta = QNFarmManager::getInstance()->getFarmInvent(QNFarmManager::myUserId());
        return meta ? meta->getCapacity() : 0;
    };
    driver.waitUntil([&] { return capacity() == 100; }, "the larger storehouse");

    hud->showShop();
    shop.setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    while (stored() + 10 <= 98) buyPack(shop, "Wheat", 2, kWheat);
    while (stored() < 98) buyPack(shop, "Wheat", 0, kWheat);
    // From 10, tens reach 90, since another would pass 98, and eight ones make 98. The next single
    // makes 99, and a five would make 104 of 100.
    ASSERT_EQ(stored(), 98);
    buyPack(shop, "Wheat", 0, kWheat);
    EXPECT_EQ(stored(), 99);
    tapPack(shop, "Wheat", 1);
    driver.waitFor(driver.key("inventoryfull"));
    driver.sleep(2);
    EXPECT_EQ(stored(), 99);
}

TEST_F(ShopPanels, ABarnDraggedOutOfTheShopGoesToTheFarmUnderTheSameFinger) {
    QNFarmShop& shop = openShop();
    BoughtItems farm;
    shop.setListener(&farm);
    shop.setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    // The Ref keeps the label alive while its centre is read.
    const Ref<Node> barn = driver.waitFor(Target::text("Barn"));
    const Point start = centreOf(*barn);
    press(start);
    // The height stays the same in all three steps, so the move is purely sideways. The next test
    // moves straight down instead, and there the list scrolls.
    for (const float x : {start.x + 60, start.x + 200, 500.0F}) moveTo({x, start.y});
    EXPECT_FALSE(shop.isShown()) << "the shop closes as the finger leaves it";
    driver.sleep(0.2F);
    ASSERT_EQ(farm.metaIds.size(), 1u);
    EXPECT_EQ(farm.metaIds[0], 401);
    EXPECT_EQ(farm.touchIds[0], kFinger);
    // The finger is still down here, so the touch must already have passed from the shop to
    // another holder, or to none.
    EXPECT_NE(Stage::getInstance()->getTouchHolder(kFinger), &shop) << "the finger was handed on";
    // Moving on and letting go must not reach the listener a second time.
    moveTo({600, 300});
    Stage::getInstance()->endTouch(kFinger, {600, 300});
    driver.frame();
    EXPECT_EQ(farm.metaIds.size(), 1u) << "one purchase for one drag";

    // Sliding away or gone, the panel claims nothing but its button.
    press({200, 300});
    EXPECT_NE(Stage::getInstance()->getTouchHolder(kFinger), &shop);
    Stage::getInstance()->endTouch(kFinger, {200, 300});
    driver.sleep(1);
    driver.tap(Target::picture("farm/button_shop.png"));
    EXPECT_TRUE(shop.isShown());
}

// The three gestures share one listener, and its list has to stay empty until the last of them.
TEST_F(ShopPanels, AHeldPressDragsAQuickSwipeScrollsAndSeedsNeverDrag) {
    QNFarmShop& shop = openShop();
    BoughtItems farm;
    shop.setListener(&farm);
    shop.setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    const Point field = centreOf(*driver.waitFor(Target::text("Field")));

    // Down past the top of the list, which springs back.
    press(field);
    // The x does not change, so this is a plain scroll and brings no row out.
    moveTo(field - Point{0, 80});
    moveTo(field - Point{0, 120});
    Stage::getInstance()->endTouch(kFinger, field - Point{0, 120});
    driver.frame();
    EXPECT_TRUE(shop.isShown()) << "a swipe in the panel scrolls";
    EXPECT_TRUE(farm.metaIds.empty());
    // The list has to spring back first, or the centre read next would be that of a row still
    // moving.
    driver.sleep(1);

    const Point wheat = centreOf(*driver.waitFor(Target::text("Wheat")));
    press(wheat);
    driver.sleep(1.2F);
    // A row that can be dragged comes out at this small a move after such a hold, as the last part
    // shows. The seed row must stay even when the finger then goes far to the side.
    moveTo(wheat + Point{5, 0});
    moveTo({520, wheat.y});
    EXPECT_TRUE(shop.isShown()) << "a seed row is bought in packs, never dragged";
    Stage::getInstance()->endTouch(kFinger, {520, wheat.y});
    driver.sleep(1);

    // Looked up again, because the list has been scrolled since the first press.
    const Point still = centreOf(*driver.waitFor(Target::text("Field")));
    press(still);
    driver.sleep(1.2F);
    moveTo(still + Point{5, 0});
    EXPECT_FALSE(shop.isShown()) << "held into the next second, the row comes out";
    driver.sleep(0.2F);
    // Compares the whole list, so it also proves that the swipe and the seed row handed nothing
    // over.
    EXPECT_EQ(farm.metaIds, std::vector<int>{501});
    Stage::getInstance()->endTouch(kFinger, still);
    driver.frame();
}

TEST_F(ShopPanels, ARefilledRowShowsOnlyItsNewThing) {
    QNFarmShop& shop = openShop();
    shop.setTab(QNFarmShop::kItemTab);
    // The row can show its picture at once only if it is cached. Without this wait the first check
    // could fail merely because the picture was late.
    driver.waitUntil([] { return QNFileCacheManager::isCached(FarmThumb::cachePath("barn1thumb.png")); },
                     "the barn's picture");
    auto* farm = QNFarmManager::getInstance();
    auto barn = farm->getItemMeta(401);
    ASSERT_NE(barn, nullptr);
    // A copy, so the new name, price and picture do not change the barn the farm manager holds.
    auto stranger = makeRef<QNFarmItemMeta>(*barn);
    stranger->setNameEN("Cart shed");
    stranger->setDPrice(1234);
    // A name with slashes gets no cache path, so no picture can take the barn's place and an old
    // one left behind would be noticed.
    stranger->setImage("../../etc/passwd");

    auto row = makeRef<QNFarmShopItem>();
    // The row hangs in the open shop, so that Sight can find its texts.
    shop.addChild(row);
    row->setItem(barn, false, 0);
    EXPECT_NE(row->getPicture(), nullptr);
    // The same row is filled a second time, so whatever the barn left in it has to be cleared.
    row->setItem(stranger, false, 0);
    EXPECT_EQ(row->getPicture(), nullptr) << "the barn's picture is gone";
    const Sight sight;
    EXPECT_FALSE(sight.find(Target::text("Cart shed")).empty());
    EXPECT_FALSE(sight.find(Target::text(kenText(1234))).empty());
    row->removeFromParent();
}

TEST_F(ShopPanels, AnAchievementPastItsRequirementIsClaimedOnceFromTheHouse) {
    QNFarmShop& shop = openShop();
    shop.setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    // 10 + 10 + 5 makes 25 seeds, past the 20 the achievement asks for, which the house then shows
    // as 25/20. With the 10 places already taken that is 35 of 60, so each pack fits.
    for (const int pack : {2, 2, 1}) buyPack(shop, "Wheat", pack, kWheat);
    driver.waitUntil(
        [] {
            const auto quests = QNFarmManager::getInstance()->getFarmQuests(QNFarmManager::myUserId());
            return std::ranges::any_of(quests, [](const auto& quest) { return quest->getDoneTime() > 0; });
        },
        "the achievement done");
    auto* hud = findNode<FarmUI>();
    const QNCell* house = buildingOf(FarmMetaType::House);
    ASSERT_NE(house, nullptr);
    hud->showHouse(*house);
    EXPECT_FALSE(shop.isShown()) << "the house closes the shop";
    driver.waitFor(Target::text("25/20"));
    driver.sleep(0.5F);
    farmShot(driver, "house-claim");
    auto* first = findNode<QNFarmHouse>()->getQuestList().getCell(0);
    ASSERT_NE(first, nullptr);
    auto* firstRow = dynamic_cast<QNFarmAchievementItem*>(first->getChildByTag(1));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_TRUE(firstRow->getClaimButton().isVisible()) << "the reward to claim stands first";

    QNFarmAchievementItem* row = nullptr;
    // Goes through the cells the list has made and keeps the last one whose claim button shows.
    for (const auto& cell : findNode<QNFarmHouse>()->getQuestList().getContainer().getChildren()) {
        auto* candidate = dynamic_cast<QNFarmAchievementItem*>(cell->getChildByTag(1));
        if (candidate && candidate->getClaimButton().isVisible()) row = candidate;
    }
    ASSERT_NE(row, nullptr) << "the done achievement offers its reward";
    const Ken before = myKen();
    driver.tap(centreOf(row->getClaimButton()));
    // Checked right after the tap, before the payment is waited for, so the button has to go
    // without waiting for the KEN.
    EXPECT_FALSE(row->getClaimButton().isVisible()) << "one tap claims";
    driver.waitUntil([&] { return myKen() == before + 300; }, "the reward's KEN");
    // A second payment would arrive within this pause and break the exact sum below.
    driver.sleep(2);
    EXPECT_EQ(myKen(), before + 300) << "paid once";

    hud->showHouse(*house);
    driver.sleep(1);
    EXPECT_TRUE(Sight().find(Target::text("25/20")).empty()) << "a claimed achievement leaves the list";
}

// The panel copies the building when it opens; what the server says of it later must reach it while it is open.
TEST_F(ShopPanels, AnOpenStorehousePanelFollowsItsUpgradeAndItsNextLevelWaitsWithoutALock) {
    // Only the way into the farm is needed here, so the returned shop is not used.
    openShop();
    auto* hud = findNode<FarmUI>();
    const QNCell* storage = buildingOf(FarmMetaType::Storage);
    ASSERT_NE(storage, nullptr);
    const std::int64_t storageId = storage->id;
    auto* invent = openStorehouseUpgrades(*storage);
    ASSERT_NE(invent, nullptr);
    auto* row = invent->getUpgradeList().getCell(0);
    ASSERT_NE(row, nullptr);
    driver.tap(centreOf(*row->getChildByTag(1)));
    driver.waitUntil([&] { return !invent->isShown(); }, "the upgrade started");
    driver.sleep(1);

    // Opened while the upgrade is still running, so what the panel shows of level 2 later can only
    // have come to it while open.
    hud->showInvent(*storage);
    driver.sleep(1);
    // The text a locked row would carry, built from the game's own wording and the level 1.
    const std::string opensAt = driver.key("unblocklevel").value + "1";
    EXPECT_EQ(driver.find(Target::text(opensAt)), nullptr) << "a level-1 farm has reached the next storehouse";
    EXPECT_EQ(driver.find(Target::picture(FarmThumb::cachePath("storage2thumbunlock.png"))), nullptr);
    EXPECT_NE(driver.find(Target::picture(FarmThumb::cachePath("storage2thumb.png"))), nullptr);

    QNFarmManager::getInstance()->quickUpgradeFarmItem(storageId);
    // Nothing opens the panel again after the hurry, so the new level and the larger room must
    // reach it by themselves.
    driver.waitFor(Target::text(driver.key("level").value + " 2"));
    driver.waitFor(Target::text(driver.key("capacity").value + "10/100"));
    EXPECT_TRUE(invent->isShown());
    EXPECT_EQ(invent->getScaleX(), 1) << "filled anew where it stands";
}

TEST_F(ShopPanels, TheStorehouseCountsWhatItHoldsAndItsSwitchLetsHelpersIn) {
    openShop();
    auto* hud = findNode<FarmUI>();
    const QNCell* storage = buildingOf(FarmMetaType::Storage);
    ASSERT_NE(storage, nullptr);
    hud->showInvent(*storage);
    auto* invent = findNode<QNFarmInvent>();
    ASSERT_NE(invent, nullptr);
    driver.sleep(0.5F);
    EXPECT_TRUE(invent->isShown());
    driver.waitFor(Target::text(driver.key("capacity").value + "10/60"));
    hud->showInvent(*storage);
    EXPECT_EQ(invent->getScaleX(), 1) << "opening it again changes nothing";

    // The switch has to start closed, at 0, since the lock picture is tapped first. It goes to 1
    // and back to 0, and each tap waits for the profile to follow.
    ASSERT_EQ(QNFarmManager::getInstance()->getMyFarmProfile()->getFarmLock(), 0);
    driver.tap(Target::picture("farm/helperlock.png"));
    driver.waitFor(driver.key("onpeninvent"));
    driver.waitUntil([] { return QNFarmManager::getInstance()->getMyFarmProfile()->getFarmLock() == 1; },
                     "the storehouse open to helpers");
    driver.tap(Target::picture("farm/helperunlock.png"));
    driver.waitUntil([] { return QNFarmManager::getInstance()->getMyFarmProfile()->getFarmLock() == 0; },
                     "the storehouse closed again");
}

TEST_F(ShopPanels, ALevelUpShowsWhatTheReachedLevelPutInTheShop) {
    QNFarmShop& shop = openShop();
    auto* hud = findNode<FarmUI>();
    auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    // The level has not changed yet, so this call must not even create the dialog.
    hud->updateEXP();
    EXPECT_EQ(findNode<QNFarmUnlock>(), nullptr) << "no new level, no dialog";

    profile->setFarmLevel(2);
    hud->updateEXP();
    auto* unlock = findNode<QNFarmUnlock>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isShown());
    EXPECT_FALSE(shop.isShown()) << "the dialog closes the shop";
    // An ASSERT, because the loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(unlock->getMetas().empty());
    for (const auto& meta : unlock->getMetas()) EXPECT_EQ(meta->getShopLevel(), 2) << meta->getNameEN();
    const auto shown = unlock->getMetas();
    driver.sleep(1);
    farmShot(driver, "levelup");
    // Asked to show an empty list while open, the dialog must ignore it; the copy taken above is
    // what it is compared with.
    unlock->show({});
    EXPECT_EQ(unlock->getMetas(), shown) << "an open dialog keeps its list";
    unlock->exitTouchUpInsideAction();
    driver.sleep(1);

    // Straight past level 3 to 4: only what 4 itself opens would be listed, and it opens nothing.
    profile->setFarmLevel(4);
    hud->updateEXP();
    EXPECT_FALSE(unlock->isShown());
}

TEST_F(ShopPanels, OnlyAPlainServerPictureNameBecomesACachePath) {
    driver.frame();
    // The refused names differ in what is wrong with them: a slash, a dot in front, nothing at
    // all, a space or a percent sign.
    const std::pair<std::string, bool> names[] = {
        {"barn1thumb.png", true}, {"wheatmini.png", true}, {"../barn1thumb.png", false},
        {"a/b.png", false},       {".hidden.png", false},  {"", false},
        {"barn 1.png", false},    {"barn1%2f.png", false},
    };
    for (const auto& [name, plain] : names) {
        const std::string path = FarmThumb::cachePath(name);
        EXPECT_EQ(!path.empty(), plain) << name;
        if (plain) {
            // Only the end of the path is compared, so the folder the cache lies in may vary.
            EXPECT_TRUE(path.ends_with("farm/thumb/" + name)) << path;
        }
    }
}

}  // namespace
}  // namespace tovin::test
