/*
 * Drives the weapon tray in its two modes, attack and home, and checks what it lists and what it
 * tells its listener. The fixture stocks the weapons on the server before the farm opens, then
 * pulls the product list until the client holds them. Each test opens a tray on the HUD with the
 * shared recorder as listener, taps or drags its rows and compares the recorded events, whose
 * order is part of the check.
 */
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Work/QNRecipItem.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// These ids go with the types 102, 103 and 104 in the stock. Their order matters: the tray lists
// the greatest first, so ice is in row 1 in both modes.
constexpr int kIce = 2;
constexpr int kCloud = 3;
constexpr int kHealing = 4;

// What the tray tells, in order.
struct Recorder : WeasponListener {
    void onEventWeaspon(long long metaId, int metaType, Touch& touch) override {
        events.push_back(fmt::format("use {} {}", metaId, metaType));
        usedAt = touch.getLocation();
    }
    void onSelectWea(long long metaId, int metaType, bool selected) override {
        // The flag is written as true or false, so choosing ice reads "select 2 102 true".
        events.push_back(fmt::format("select {} {} {}", metaId, metaType, selected));
    }
    std::vector<std::string> events;
    Point usedAt;
};

// The player holds two ice weapons, a cloud and a healing; the farm is open.
class BattleTray : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        server::market::MarketShops held(driver.server().game().hub().database);
        const int me = QNFarmManager::myUserId();
        for (const auto& [metaType, metaId, count] : {std::tuple{102, kIce, 2}, {103, kCloud, 1}, {104, kHealing, 1}})
            (void)held.changeStock(me, {metaType, metaId, 0}, count);
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        QNFarmManager::getInstance()->pullFarmProductList();
        // Three kinds, not four pieces: the two ice weapons make one item.
        driver.waitUntil([] { return QNFarmManager::getInstance()->getFarmProductionItems(0).size() == 3; },
                         "the weapons");
    }

    // The HUD keeps the tray alive after the local reference ends, so the returned one is good
    // while the tray stays a child there. The argument chooses the mode: true for an attack, false
    // for home.
    QNUseRecips& openTray(bool attacker) {
        auto tray = makeRef<QNUseRecips>(attacker);
        tray->setListenerRecips(&recorder);
        tray->setPosition({-300, 200});
        findNode<FarmUI>()->addChild(tray, 20);
        tray->show();
        // Taps are aimed at where the rows stand, so the tray gets time to come in from x -300.
        driver.sleep(0.5F);
        return *tray;
    }

    Point rowMiddle(QNUseRecips& tray, int index) {
        // The index must name a listed row, since getCell gives null past the last one. The box is
        // read anew for each touch, so the point follows the tray.
        const Rect box = tray.getChildByTag<KVGridView>(QNUseRecips::kListTag)->getCell(index)->getWorldBox();
        return {box.x + 30, box.y + 40};
    }

    static std::vector<int> metaIds(const QNUseRecips& tray) {
        std::vector<int> ids;
        for (const auto& item : tray.getItems()) ids.push_back(item->getMetaId());
        return ids;
    }

    Recorder recorder;
};

TEST_F(BattleTray, EachModeListsItsWeaponsTheGreatestIdFirst) {
    EXPECT_EQ(metaIds(openTray(true)), (std::vector<int>{kHealing, kIce})) << "no clouds or shields in an attack";
    EXPECT_EQ(metaIds(openTray(false)), (std::vector<int>{kCloud, kIce})) << "no healing at home";
}

TEST_F(BattleTray, ASecondTapInAnAttackLetsTheWeaponGoAndUsesNothing) {
    auto& tray = openTray(true);
    driver.tap(rowMiddle(tray, 1));
    EXPECT_EQ(tray.getSelectedMetaId(), kIce);
    driver.tap(rowMiddle(tray, 1));
    EXPECT_EQ(tray.getSelectedMetaId(), 0);
    // The clearing "select 0 0 false" comes before the choice and again after the release. In
    // between, the ice is named once when taken and once when let go.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"select 0 0 false", "select 2 102 true", "select 2 102 false",
                                                         "select 0 0 false"}));
}

TEST_F(BattleTray, AWeaponDraggedOutAtHomeIsUsedWhereTheFingerLifts) {
    auto& tray = openTray(false);
    farmShot(driver, "tray-weapons");
    const Point to{600, 400};
    driver.drag(rowMiddle(tray, 1), to);
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[0], "select 2 102 true");
    EXPECT_EQ(recorder.events[1], "select 2 102 false");
    // The release is told before the use, so a listener has to take the weapon from the use event
    // and not from what is selected. The clearing event of the attack mode does not occur here.
    EXPECT_EQ(recorder.events[2], "use 2 102");
    EXPECT_NEAR(recorder.usedAt.x, to.x, 1);
    EXPECT_NEAR(recorder.usedAt.y, to.y, 1);
    EXPECT_EQ(tray.getSelectedMetaId(), 0);
}

TEST_F(BattleTray, UsingTheLastOneLetsItGoAndAReloadListsOnlyWhatIsLeft) {
    auto& tray = openTray(true);
    driver.tap(rowMiddle(tray, 0));
    // Only one healing was stocked, so this takes it to none and ends the choice made by the tap.
    tray.reduceRecips(kHealing, 104);
    EXPECT_EQ(tray.getSelectedMetaId(), 0);
    EXPECT_EQ(recorder.events.back(), "select 0 0 false");
    EXPECT_EQ(tray.getItems().size(), 2u) << "listed with none until rebuilt";

    // The reload rebuilds the list from the client's items, so the healing has to be gone from
    // them first; the server's stock is not touched.
    QNFarmManager::getInstance()->clearFarmProductionItem(104, kHealing);
    tray.reload(true);
    EXPECT_EQ(metaIds(tray), (std::vector<int>{kIce}));
    EXPECT_EQ(tray.getChildByTag<KVGridView>(QNUseRecips::kListTag)->getCell(1), nullptr) << "the list shrank";

    // A touch elsewhere closes the tray and goes on to the farm.
    driver.tap(Point{700, 100});
    EXPECT_FALSE(tray.isOpen());
}

// The tray says it is empty only while nothing is listed, never over weapons.
TEST_F(BattleTray, AnEmptyTraySaysSoUntilAWeaponIsListed) {
    auto& tray = openTray(true);
    const auto saysEmpty = [&] {
        for (const auto& child : tray.getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->getString() == ui::text("emptyweapons")) return label->isVisible();
        }
        // Without this failure a missing note would pass for a hidden one.
        ADD_FAILURE() << "no empty note";
        return false;
    };
    EXPECT_FALSE(saysEmpty());
    auto& farm = *QNFarmManager::getInstance();
    farm.clearFarmProductionItem(104, kHealing);
    farm.clearFarmProductionItem(102, kIce);
    tray.reload(true);
    EXPECT_TRUE(saysEmpty());
    EXPECT_FALSE(metaIds(openTray(false)).empty()) << "the cloud is for home";
    // The same tray changes from attack to home, and the cloud, which it left out before, is now
    // listed.
    tray.reload(false);
    EXPECT_FALSE(saysEmpty());
}

}  // namespace
}  // namespace tovin::test
