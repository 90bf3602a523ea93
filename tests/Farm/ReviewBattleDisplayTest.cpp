// The heads-up display around a battle, through the real screens: the bar of chosen horses that the player sets down
// from, the exp rows, the loot and stars, the warnings before an attack and the attack selection it opens.
#include "Dialog/Popup.h"
#include "Engine/Services/UserDefault.h"
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/MapFarm.h"
#include "FarmWorld/UseWeaspon.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Farm/FarmShots.h"

namespace tovin::test {
namespace {

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

class ReviewBattleDisplay : public FarmScreen {
protected:
    void SetUp() override {
        useFarmLanguage();
        enterFarm("DirtItem");
        driver.waitUntil([] { return !farm().getAttackHorses().empty() && farm().getKENSearch() > 0; },
                         "the horses chosen and the price of a search");
    }

    FarmUI& display() { return *findNode<FarmUI>(); }

    void attack() {
        display().attackTouchUpInsideAction();
        driver.waitUntil([&] { return !findNode<LoadingUI>() && findNode<MapFarm>() && display().getAttacker(); },
                         "attack mode");
    }

    template <class T>
    std::vector<T*> childrenOf(Node& parent) {
        std::vector<T*> found;
        for (const auto& child : parent.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }
};

// A point of the drop zone on the screen, right of the bar at the bottom.
Point openPartOfTheZone(FarmMatrix& grid) {
    for (float y = 10; y < 400; y += 10) {
        for (float x = 520; x < 900; x += 10) {
            const int cell = grid.getPosFormXYOver(grid.convertToNodeSpace({x, y}));
            if (cell >= 0 && grid.getLayout().matrix[cell] == farm_grid::kDropZone) return {x, y};
        }
    }
    return {-1, -1};
}

TEST_F(ReviewBattleDisplay, TheChosenHorsesWaitOnTheBarAndATapThenTheZoneSetsEachDown) {
    const auto horses = farm().getAttackHorses();
    attack();
    auto* bar = display().getAttackBar();
    ASSERT_NE(bar, nullptr);
    FarmMatrix& grid = *findNode<MapFarm>()->getFarmMaxtrix();
    const Point zone = openPartOfTheZone(grid);
    ASSERT_GE(zone.x, 0);
    EXPECT_FALSE(display().isAddedAllHorse());
    farmShot(driver, "battlebar");
    for (std::size_t i = 0; i < horses.size(); ++i) {
        QNHorseHero& slot = bar->slot(static_cast<int>(i));
        ASSERT_TRUE(slot.isVisible()) << i;
        driver.tap(middleOf(slot));
        EXPECT_EQ(grid.getWeaponSelection(), horses[i]->horseId) << "picked on the bar";
        driver.tap(zone);
        EXPECT_EQ(grid.getAllAttackHorse().size(), i + 1) << "set down where the finger went";
        EXPECT_FALSE(slot.isVisible()) << "and gone from the bar";
    }
    for (std::size_t i = horses.size(); i < QNAttackHorses::kSlots; ++i)
        EXPECT_FALSE(bar->slot(static_cast<int>(i)).isVisible());
    EXPECT_TRUE(display().isAddedAllHorse());
    driver.waitUntil([&] { return display().getMyHorseRows().size() == horses.size(); }, "an exp row a horse");
    farmShot(driver, "battlerows");
    driver.sleep(2);
    EXPECT_EQ(display().getMyHorseRows().size(), horses.size()) << "each horse keeps its one row";
}

// On the battle screen a weapon tapped twice in the tray is let go: the next tap on the farm throws nothing and
// spends nothing.
TEST_F(ReviewBattleDisplay, AWeaponChosenTwiceOnTheBattleScreenIsLetGoAndThrowsNothing) {
    server::market::MarketShops held(driver.server().game().hub().database);
    const int me = QNFarmManager::myUserId();
    (void)held.changeStock(me, {FarmMetaType::Bomb, 1, 0}, 1);
    farm().pullFarmProductList();
    driver.waitUntil([] { return farm().getFarmProductionItems(0).size() == 1; }, "the bomb held");
    attack();
    auto* tray = findNode<QNUseRecips>(&display());
    ASSERT_NE(tray, nullptr);
    play("tap picture \"farm/btnvukhi.png\"\nsleep 0.5");
    ASSERT_TRUE(tray->isOpen());
    auto* row = tray->getChildByTag<KVGridView>(QNUseRecips::kListTag)->getCell(0);
    ASSERT_NE(row, nullptr);
    const Rect box = row->getWorldBox();
    const Point onRow{box.x + 30, box.y + 40};
    FarmMatrix& grid = *findNode<MapFarm>()->getFarmMaxtrix();
    driver.tap(onRow);
    EXPECT_EQ(grid.getWeaponSelection(), 1) << "chosen";
    driver.tap(onRow);
    EXPECT_EQ(grid.getWeaponSelection(), 0) << "let go";
    driver.tap(openPartOfTheZone(grid));
    driver.sleep(2);
    EXPECT_EQ(findNode<UseWeaspon>(&grid), nullptr) << "nothing flies";
    EXPECT_EQ(grid.getAttackWeaLost(), "");
    EXPECT_EQ(held.stock(me, FarmMetaType::Bomb, 1), 1) << "nothing spent";
    EXPECT_FALSE(display().getStartBattle());
}

// Three loot events of one crop fill one slot, whose copies vanish on arrival; star totals of 2 and then 5 fly five
// stars in a row.
TEST_F(ReviewBattleDisplay, LootOfOneKindFillsOneSlotAndStarsFlyInARow) {
    attack();
    FarmUI& shown = display();
    for (int event = 0; event < 3; ++event) shown.addReward({400, 300}, FarmMetaType::Crop, 601, 0, 2);
    shown.addReward({400, 300}, 43, 0, 0, 2);
    shown.addReward({400, 300}, 43, 0, 0, 5);
    shown.addReward({400, 300}, 43, 0, 0, 4);
    ASSERT_EQ(shown.getRewards().size(), 1u);
    EXPECT_EQ(shown.getRewards().front()->getCount(), 6);
    EXPECT_EQ(shown.getStarsShown(), 5);
    driver.sleep(3);
    farmShot(driver, "battleloot");
    std::vector<float> stars;
    int loot = 0;
    for (auto* item : childrenOf<QNFarmRewardItem>(shown)) {
        if (item->getType() == 43) {
            stars.push_back(item->getPosition().x);
        } else {
            ++loot;
        }
    }
    std::ranges::sort(stars);
    EXPECT_EQ(stars, (std::vector<float>{480, 530, 580, 630, 680}));
    EXPECT_EQ(loot, 1) << "the copies that flew into the slot are gone";
}

// The two warnings before an attack: one at a time; the barn's yes opens the shop where barns are sold, the
// storehouse's yes attacks anyway, and its no changes nothing.
TEST_F(ReviewBattleDisplay, TheWarningsBeforeAnAttackAskOnceAndLeadWhereTheySay) {
    FarmUI& own = display();
    const auto popups = [&] { return childrenOf<Popup>(own).size(); };
    own.showWarningFullInvent();
    own.showWarningAddBarn();
    driver.frame();
    EXPECT_EQ(popups(), 1u);
    farmShot(driver, "battlewarning");
    play("wait key \"fullinvent\"\ntap picture \"UI/cancelbtn.png\"");
    driver.frame();
    EXPECT_FALSE(own.isWarningShown());
    EXPECT_FALSE(own.getAttacker());

    own.showWarningAddBarn();
    play("wait key \"warningaddbarn\"\ntap picture \"UI/okbtn.png\"\nsleep 0.5");
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShown());
    EXPECT_TRUE(shop->getList(QNFarmShop::kItemTab).isVisible());
    shop->hide();
    driver.sleep(0.5F);

    own.showWarningFullInvent();
    play("wait key \"fullinvent\"\ntap picture \"UI/okbtn.png\"");
    driver.waitUntil([&] { return !findNode<LoadingUI>() && display().getAttacker(); }, "attacking anyway");
}

// Without horses chosen the attack button opens the selection: for fame on a visited farm, for a search elsewhere.
TEST_F(ReviewBattleDisplay, WithoutHorsesTheAttackButtonOpensTheSelectionOfItsKind) {
    QNProfileManager::getInstance()->getMyProfile()->setFamePoint(10);
    farm().setAttackHorses({});
    struct Case {
        int userId;
        bool attacker;
        bool forFame;
    };
    const int me = QNFarmManager::myUserId();
    for (const Case& test : {Case{me + 1, false, true}, Case{me + 1, true, false}, Case{me, false, false}}) {
        auto shown = makeRef<FarmUI>(test.userId, test.attacker, false);
        display().getParent()->addChild(shown, 2);
        shown->attackTouchUpInsideAction();
        const auto dialogs = childrenOf<QNAddAttack>(*shown);
        ASSERT_EQ(dialogs.size(), 1u) << test.userId << test.attacker;
        EXPECT_EQ(dialogs.front()->getIsFriend(), test.forFame) << test.userId << test.attacker;
        shown->removeFromParent();
    }
}

// The player's setting to download everything takes the farm's archive again even when its version is current.
TEST_F(ReviewBattleDisplay, DownloadingEverythingFetchesACurrentArchiveAgain) {
    const std::string url = "https://example.invalid/farm/Norm/pack.zip";
    UserDefault::setString(hasdcode(url), "7");
    EXPECT_FALSE(LoadingUI::checkUpdate(url, "7"));
    QNSetting::getInstance()->setDowloadAll(true);
    EXPECT_TRUE(LoadingUI::checkUpdate(url, "7"));
    QNSetting::getInstance()->setDowloadAll(false);
}

}  // namespace
}  // namespace tovin::test
