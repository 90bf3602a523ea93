/*
 * Plays through the farm display's questions and panels in a guest session on the player's own
 * farm. SetUp enters the farm and leaves `display` on its FarmUI. The tests call that object
 * directly, let frames or scripted taps run where a popup or a slide needs them, and then read the
 * outcome from the node tree. Two tests also build a second FarmUI with another user's id, to set
 * a visited farm against the own one.
 */
#include <functional>

#include "Dialog/Popup.h"
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/QNItemObject.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmQuestions : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        // The tutorial flags are set before this tap enters the farm. The waits then go from the
        // map, through the loading screen's end, to a drawn field, so the lookup below finds a
        // finished display.
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        display = findNode<FarmUI>();
        ASSERT_NE(display, nullptr);
    }

    int popups() const {
        int count = 0;
        // Looks at direct children of the display; a popup hung deeper in the tree would not be
        // counted.
        for (const auto& child : display->getChildren()) count += dynamic_cast<const Popup*>(child.get()) ? 1 : 0;
        return count;
    }

    void shot(const std::string& name) { farmShot(driver, name); }

    FarmUI* display = nullptr;
};

TEST_F(FarmQuestions, OneMissingToolOrSeedIsAskedAboutAtATimeAndOnlyOnTheOwnFarm) {
    display->notConsum("No axe left. Buy one?", ItemObjectType::Axe);
    display->notVege("No seeds left. Buy some?", 601);
    driver.frame();
    EXPECT_EQ(popups(), 1) << "the second waits until the first is answered";
    shot("missingtool");
    play("tap picture \"UI/cancelbtn.png\"");
    driver.frame();
    EXPECT_FALSE(display->isWarningShown());
    // The cancel leaves no question up, so the one turned away above is not replayed: the seeds
    // must be asked about by a new call.
    display->notVege("No seeds left. Buy some?", 601);
    driver.frame();
    EXPECT_EQ(popups(), 1);

    // This display is never added to the scene, so its own flag is read instead of counting
    // popups.
    auto visited = makeRef<FarmUI>(QNFarmManager::myUserId() + 1, false, false);
    visited->notConsum("No axe left. Buy one?", ItemObjectType::Axe);
    EXPECT_FALSE(visited->isWarningShown()) << "nobody buys tools for another's farm";
}

// Yes leads to the shop's tab that sells what was missing.
TEST_F(FarmQuestions, AYesOpensTheShopOnTheTabThatSellsWhatIsMissing) {
    struct Case {
        std::function<void()> ask;
        int tab;
    };
    const Case cases[] = {
        {[&] { display->notConsum("No axe left. Buy one?", ItemObjectType::Axe); }, QNFarmShop::kToolTab},
        {[&] { display->notVege("No seeds left. Buy some?", 601); }, QNFarmShop::kItemTab},
    };
    for (const auto& [ask, tab] : cases) {
        SCOPED_TRACE(tab);
        ask();
        play("tap picture \"UI/okbtn.png\"\nsleep 0.5");
        auto* shop = findNode<QNFarmShop>();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->isShown());
        // Going through all the tabs proves that the wanted list is visible and that no other list
        // is visible with it.
        for (int other = 0; other < QNFarmShop::kTabs; ++other) {
            EXPECT_EQ(shop->getList(other).isVisible(), other == tab) << other;
        }
        // Both cases share one display and one shop. Without the hide and the pause, the second
        // question would be asked with the shop still open from the first.
        shop->hide();
        driver.sleep(0.5F);
    }
}

// The own farm's attack button asks the search price the server last named; a visited farm's asks fame.
TEST_F(FarmQuestions, TheAttackButtonCarriesThePriceOfItsAttack) {
    auto* button = display->getChildByTag(200);
    ASSERT_NE(button, nullptr);
    auto* price = findNode<BitmapLabel>(button);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), std::to_string(QNFarmManager::getInstance()->getKENSearch()));
    // The label sits inside the button, so its edge is compared with the screen's width in world
    // coordinates.
    const Rect box = price->getWorldBox();
    EXPECT_LE(box.x + box.width, ui::kWidth) << "the price is not cut by the screen's edge";
    // display->setKENSearch() takes no argument: the new price has to be in the manager before the
    // call that refreshes the label.
    QNFarmManager::getInstance()->setKENSearch(345);
    display->setKENSearch();
    EXPECT_EQ(price->getString(), "345");
    shot("attackbutton");

    auto visited = makeRef<FarmUI>(QNFarmManager::myUserId() + 1, false, false);
    display->getParent()->addChild(visited, 2);
    auto* fame = findNode<BitmapLabel>(visited->getChildByTag(200));
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(fame->getString(), "10");
    visited->setKENSearch();
    EXPECT_EQ(fame->getString(), "10") << "a visit's price is fame, not the search";
    // Both displays hang from the same parent, so the own one is hidden to keep it out of the
    // picture of the visit.
    display->setVisible(false);
    shot("attackbuttonvisit");
}

// The weapon tray at the left edge opens from its button and slides away for any panel of the farm.
TEST_F(FarmQuestions, TheWeaponTraySlidesAwayWhenAPanelOpens) {
    auto* tray = findNode<QNUseRecips>(display);
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->isOpen());
    play("tap picture \"farm/btnvukhi.png\"\nsleep 0.5");
    EXPECT_TRUE(tray->isOpen());
    shot("weapontray");
    display->showShop();
    // No frame runs between the two calls, so the tray must count as closed as soon as showShop()
    // returns, not when its slide ends.
    EXPECT_FALSE(tray->isOpen());
    EXPECT_TRUE(findNode<QNFarmShop>()->isShown());
}

// A decoration put away flies into the shop's corner, and the open shop makes way for it.
TEST_F(FarmQuestions, ADecorationPutAwayFliesBackPastTheClosingShop) {
    display->showShop();
    driver.sleep(0.5F);
    auto* shop = findNode<QNFarmShop>();
    ASSERT_TRUE(shop->isShown());
    display->showAnimItemToShop(400, 300, 1, "flower", FarmMetaType::StillDecoration);
    EXPECT_FALSE(shop->isShown());
    EXPECT_NE(findNode<ActionItemAnim>(display), nullptr);
}

TEST_F(FarmQuestions, RemovingAnItemIsAskedFirst) {
    // The question is left unanswered, so the test covers the asking and not the removal.
    display->removeItem(12);
    driver.frame();
    EXPECT_EQ(popups(), 1);
    play("wait key \"confirmremoveitem\"");
    shot("removeitem");
}

}  // namespace
}  // namespace tovin::test
