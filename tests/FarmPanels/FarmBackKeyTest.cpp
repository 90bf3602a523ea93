/*
 * Presses the back key with panels open over the farm and checks that it takes away one at a time,
 * the topmost first, and leaves the scene only when none is open. The main fixture enters with the
 * tutorial done, so that no lesson lies over the panels; the lessons have their own fixture, which
 * enters as a newcomer.
 */
#include "Dialog/Waiting.h"
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Tutorial/QNFarmTuto.h"
#include "FarmPanels/Work/QNSelectConsume.h"
#include "tests/Farm/FarmBuildings.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmBackKey : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        // The wait for DirtItem lets the farm's items appear before a test looks for a building.
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        hud = findNode<FarmUI>();
        ASSERT_NE(hud, nullptr);
    }

    // The second lets a panel finish closing before it is asked whether it is still shown.
    void back() {
        driver.back();
        driver.sleep(1);
    }

    bool onTheFarm() const { return classNameOf(*Stage::getInstance()->getRunningScene()) == "MapFarmScene"; }

    FarmUI* hud = nullptr;
};

// Each panel goes on the key and the farm stays; the topmost goes first.
TEST_F(FarmBackKey, PutsAwayTheTopmostPanelAndStaysOnTheFarm) {
    driver.tap(Target::picture("farm/button_shop.png"));
    driver.sleep(0.5F);
    auto* shop = findNode<QNFarmShop>();
    ASSERT_TRUE(shop && shop->isShown());
    hud->showConsume();
    driver.waitFor(Target::node("QNSelectConsume"));
    // The key goes to the topmost thing, so a Waiting still on screen could take it in place of
    // the dialog.
    driver.waitUntil([] { return !findNode<Waiting>(); }, "the horses to choose from");
    back();
    // This dialog leaves the scene and is looked up again by name. The shop is only hidden, so the
    // pointer from before can still be asked.
    EXPECT_FALSE(driver.find(Target::node("QNSelectConsume")));
    EXPECT_TRUE(shop->isShown()) << "only the dialog over the shop goes";
    back();
    EXPECT_FALSE(shop->isShown());
    EXPECT_TRUE(onTheFarm());

    const QNCell* storage = buildingOf(FarmMetaType::Storage);
    ASSERT_NE(storage, nullptr);
    hud->showInvent(*storage);
    driver.sleep(0.5F);
    auto* invent = findNode<QNFarmInvent>();
    ASSERT_TRUE(invent && invent->isShown());
    back();
    EXPECT_FALSE(invent->isShown());
    EXPECT_TRUE(onTheFarm());

    hud->showRank();
    driver.waitFor(Target::node("RankingFarmLayer"));
    driver.waitUntil([] { return !findNode<Waiting>(); }, "the rankings");
    back();
    EXPECT_FALSE(driver.find(Target::node("RankingFarmLayer")));
    EXPECT_TRUE(onTheFarm());

    driver.tap(Target::picture("farm/reportattackericon.png"));
    driver.sleep(0.5F);
    auto* report = findNode<QNFarmHistoryAttacker>();
    ASSERT_TRUE(report && report->isOpen());
    back();
    EXPECT_FALSE(report->isOpen());
    EXPECT_TRUE(onTheFarm());
}

// A newcomer's lesson pages and the lesson's panel go on the key as the topmost things, and the farm stays.
class FarmBackKeyLessons : public GameTest {};

TEST_F(FarmBackKeyLessons, ClosesThePagesAndThePanelOfTheLesson) {
    // The tutorial is not finished here as it is in FarmBackKey, since its pages and first lesson
    // are what the key has to close.
    driver.enterAsGuest();
    driver.tap(Target::picture("UI/market.png"));
    driver.waitFor(Target::node("QNFarmIntro"));
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::node("QNFarmIntro")));
    ASSERT_EQ(classNameOf(*Stage::getInstance()->getRunningScene()), "MapFarmScene");
    EXPECT_TRUE(QNSettingFarm::getInstance()->isFlag(FarmFlag::IntroSeen)) << "the pages count as read";

    // The panel may not exist yet or may exist unseen, so both are asked, in this order.
    driver.waitUntil([] { return findNode<QNFarmTuto>() && findNode<QNFarmTuto>()->isShown(); }, "the first lesson");
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(findNode<QNFarmTuto>()->isShown());
    EXPECT_EQ(classNameOf(*Stage::getInstance()->getRunningScene()), "MapFarmScene");
}

// With no panel open the key leaves the farm for the lobby, as it always did.
TEST_F(FarmBackKey, GoesToTheLobbyWithNoPanelOpen) {
    // The plain key press is enough here, since waitForScene does the waiting.
    driver.back();
    driver.waitForScene("MainMenuScene");
}

}  // namespace
}  // namespace tovin::test
