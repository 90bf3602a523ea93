// Every panel of the shop and the buildings, opened in each language. With TOVIN_SHOP_SHOTS naming a folder, each is
// also saved there as a picture to be looked at.
#include <filesystem>
#include <map>

#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmBarn.h"
#include "FarmPanels/Shop/QNFarmHouse.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Shop/QNFarmUnlock.h"
#include "FarmPanels/Shop/QNFarmUpgradeItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "tests/Farm/FarmBuildings.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// One pass per language goes through the same panels in the same order, on the farm of a single
// guest session. A panel is not closed by hand before the next opens, as the checks expect each to
// close the one before it.
class ShopPanelsLooks : public GameTest {
protected:
    // Has to start from the main menu, where the market picture is. The waits run in order: the
    // map, the loading screen gone, then a DirtItem, so no panel is looked for on a farm that is
    // still loading.
    void enterFarm() {
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        driver.sleep(1);
    }

    void shot(const std::string& language, const std::string& name) {
        // The pause is taken even when no folder is named, so the steps that follow have the same
        // timing with and without pictures. German horses, for example, are saved as
        // de-shop-horses.png.
        driver.sleep(0.8F);
        if (const char* folder = std::getenv("TOVIN_SHOP_SHOTS")) {
            driver.shot(std::filesystem::path(folder) / (language + "-" + name + ".png"));
        }
    }

    // Looks at direct children only and gives the first match, or null. The pointer is borrowed
    // from the parent.
    static const Node* childShowing(const Node& parent, const std::string& picture) {
        for (const auto& child : parent.getChildren()) {
            if (child->shownPicture() == picture) return child.get();
        }
        return nullptr;
    }

    // The current level's card stands beside the frame, clear of its corner, whole in the window.
    static void expectCardBesideFrame(const Node& panel) {
        const Node* frame = childShowing(panel, "farm/bgpopup.png");
        const Node* card = nullptr;
        // The card's picture sits one level deeper than the frame's, inside the QNFarmUpgradeItem,
        // so that child is found by type before its own children are searched.
        for (const auto& child : panel.getChildren()) {
            if (dynamic_cast<const QNFarmUpgradeItem*>(child.get())) card = childShowing(*child, "farm/bgcontent.png");
        }
        ASSERT_TRUE(frame && card);
        const Rect both = card->getWorldBox().intersected(frame->getWorldBox());
        // Boxes that only touch along an edge pass, since an overlap needs both a width and a
        // height.
        EXPECT_FALSE(both.width > 0 && both.height > 0) << "the card lies over the frame";
        const Rect window{0, 0, ui::kWidth, ui::kHeight};
        // Cutting a box to the window leaves it unchanged only when it lies wholly inside.
        EXPECT_EQ(card->getWorldBox().intersected(window), card->getWorldBox()) << "the card leaves the window";
    }

    void showEveryPanel(const std::string& language) {
        auto* hud = findNode<FarmUI>();
        ASSERT_NE(hud, nullptr);
        auto* shop = findNode<QNFarmShop>();
        ASSERT_NE(shop, nullptr);
        hud->showShop();
        // One name per tab, in tab order. The loop runs to QNFarmShop::kTabs, so a tab added there
        // needs a name here.
        const char* tabs[] = {"horses", "buildings", "decorations", "tools"};
        for (int tab = 0; tab < QNFarmShop::kTabs; ++tab) {
            shop->setTab(tab);
            shot(language, std::string("shop-") + tabs[tab]);
        }
        shop->setTab(QNFarmShop::kItemTab);
        driver.sleep(0.5F);
        // The server names its goods in the player's language.
        const std::map<std::string, std::string> wheat{
            {"en", "Wheat"}, {"vi", "Lúa mì"}, {"zh", "小麦"}, {"de", "Weizen"}};
        // A language without an entry makes at() throw, so a new one needs its word for wheat here
        // as well as its row in the test's table.
        driver.tap(Target::text(wheat.at(language)));
        shot(language, "shop-packs");
        EXPECT_NE(shop->getSeedChooser(), nullptr);

        const QNCell* storage = buildingOf(FarmMetaType::Storage);
        ASSERT_NE(storage, nullptr);
        hud->showInvent(*storage);
        EXPECT_FALSE(shop->isShown());
        shot(language, "storehouse");
        expectCardBesideFrame(*findNode<QNFarmInvent>());
        driver.tap(Target::picture("farm/upgradebig.png"));
        shot(language, "storehouse-upgrades");

        const QNCell* house = buildingOf(FarmMetaType::House);
        ASSERT_NE(house, nullptr);
        hud->showHouse(*house);
        EXPECT_FALSE(findNode<QNFarmInvent>()->isShown());
        shot(language, "house");
        expectCardBesideFrame(*findNode<QNFarmHouse>());
        driver.tap(Target::picture("farm/upgradebig.png"));
        shot(language, "house-upgrades");

        const QNCell* barn = buildingOf(FarmMetaType::Barn);
        ASSERT_NE(barn, nullptr);
        hud->showBarn(*barn);
        EXPECT_FALSE(findNode<QNFarmHouse>()->isShown());
        EXPECT_TRUE(findNode<QNFarmBarn>()->isShown());
        shot(language, "barn");
        expectCardBesideFrame(*findNode<QNFarmBarn>());

        // The farm as though it had just reached level 2.
        auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
        // Setting the level opens nothing by itself; updateEXP notices the change and brings up
        // the dialog.
        profile->setFarmLevel(2);
        hud->updateEXP();
        auto* unlock = findNode<QNFarmUnlock>();
        ASSERT_NE(unlock, nullptr);
        EXPECT_TRUE(unlock->isShown());
        EXPECT_FALSE(unlock->getMetas().empty());
        EXPECT_FALSE(findNode<QNFarmBarn>()->isShown());
        shot(language, "levelup");
        // Put back before leaving, so the raised level does not outlast this language's pass.
        profile->setFarmLevel(1);
        hud->exitTouchUpInsideAction();
    }
};

TEST_F(ShopPanelsLooks, EveryPanelOpensInEachLanguage) {
    driver.enterAsGuest();
    finishFarmTutorial();
    // Each row holds the code used for picture names and the wheat lookup, the setter for the
    // game's own texts, and the number that tells the server the same language.
    const std::tuple<std::string, void (QNLanguageManager::*)(), int> languages[] = {
        {"en", &QNLanguageManager::setLanguageEN, 1},
        {"vi", &QNLanguageManager::setLanguageVN, 2},
        {"zh", &QNLanguageManager::setLanguageChina, 3},
        {"de", &QNLanguageManager::setLanguageGerman, 4},
    };
    for (const auto& [language, choose, onServer] : languages) {
        SCOPED_TRACE(language);
        (QNLanguageManager::getInstance()->*choose)();
        // As the language chooser does: the server then names the farm's goods in it.
        sendRequest(SystemMessageFactory::setLocalLanguageMessage(onServer));
        // The farm is entered only after the language request is sent, since the goods' names come
        // from the server.
        enterFarm();
        showEveryPanel(language);
        // The next pass taps the market picture in the main menu, so it must not begin before that
        // scene is back.
        driver.waitForScene("MainMenuScene");
    }
}

}  // namespace
}  // namespace tovin::test
