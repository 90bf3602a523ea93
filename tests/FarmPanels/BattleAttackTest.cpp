#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNAddDefender.h"
#include "FarmPanels/Battle/TutorialHand.h"
#include "FarmPanels/FarmUI.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

constexpr int kDefenderType = 31;

// The player's horses on the own farm, with the hit points that the server holds for them, in the attack or the
// defender dialog.
class BattleAttack : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        me = QNFarmManager::myUserId();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        horses = driver.server().game().hub().horses.ownedBy(me);
        // The farm asks for the horses on its way in: that answer is in before a dialog opens.
        driver.sleep(1);
        ASSERT_GE(horses.size(), 3u);
    }

    // As a battle leaves them: the first horses come home with these hit points, the others are whole.
    void wound(const std::vector<int>& hitPoints) {
        auto* battles = driver.server().game().service<server::FarmBattleService>();
        for (std::size_t i = 0; i < hitPoints.size(); ++i) battles->setHp(horses[i].id, hitPoints[i]);
    }

    // The server chooses the racing team when nothing was chosen before: it is let go from the bar first.
    void openAttack() {
        findNode<FarmUI>()->showAddAttack(0, 0);
        dialog = findNode<QNAddAttack>();
        ASSERT_NE(dialog, nullptr);
        waitForRows();
        for (int slot = 0; slot < QNAttackHorses::kSlots; ++slot) {
            if (!bar(slot).getEmpty()) tapCentre(bar(slot));
        }
        ASSERT_TRUE(chosen().empty());
    }

    void openDefender(const QNCell& cell) {
        findNode<FarmUI>()->showAddDefender(cell);
        defender = findNode<QNAddDefender>();
        ASSERT_NE(defender, nullptr);
        waitForRows();
    }

    void waitForRows() {
        driver.waitUntil([&] { return chooser()->getHorses().size() == horses.size(); }, "the horses in the list");
        driver.sleep(0.5F);
    }

    FarmHorseChooser* chooser() { return defender ? static_cast<FarmHorseChooser*>(defender) : dialog; }
    static List<GameHorseProfile> chosen() { return QNFarmManager::getInstance()->getAttackHorses(); }
    QNHorseHero& bar(int slot) { return dialog->getAttackBar().slot(slot); }

    QNHorseHero& row(int index) {
        return *chooser()
                    ->getChildByTag<KVGridView>(FarmHorseChooser::kListTag)
                    ->getCell(index)
                    ->getChildByTag<QNHorseHero>(1);
    }

    // Near its left edge: the last row on screen is only partly in sight.
    void tapRow(int index) {
        const Rect box = row(index).getWorldBox();
        driver.tap(Point{box.x + 20, box.y + box.height / 2});
    }

    void tapCentre(const Node& node) {
        const Rect box = node.getWorldBox();
        driver.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
    }

    int me = 0;
    std::vector<server::Horse> horses;
    QNAddAttack* dialog = nullptr;
    QNAddDefender* defender = nullptr;
};

TEST_F(BattleAttack, TheStrongestComeFirstAndAChosenHorseCannotBeChosenAgain) {
    wound({30, 90, 60});
    openAttack();
    const auto last = static_cast<int>(horses.size()) - 1;
    EXPECT_EQ(row(last).getHorse()->horseId, horses[0].id) << "the weakest";
    EXPECT_EQ(row(last - 1).getHorse()->horseId, horses[2].id);
    EXPECT_EQ(row(last - 2).getHorse()->horseId, horses[1].id);
    tapRow(0);
    EXPECT_EQ(chosen().size(), 1u);
    EXPECT_TRUE(row(0).isLock());
    // Healing ticks do not free a chosen horse.
    driver.sleep(2.5F);
    tapRow(0);
    EXPECT_EQ(chosen().size(), 1u);
    EXPECT_TRUE(bar(1).getEmpty());
}

TEST_F(BattleAttack, AnInjuredHorseIsGreyUntilItHealsThenChosenAndReleasedFromTheLastRowOnScreen) {
    QNSettingFarm::getInstance()->setHpExchangeRate(1);
    QNSettingFarm::getInstance()->setHpTimeExchangeRate(1);
    // Two whole horses, then the injured one, then one with no hit points left behind it.
    std::vector<int> hitPoints(horses.size(), 1000);
    hitPoints[0] = 1;
    hitPoints[1] = 0;
    wound(hitPoints);
    openAttack();
    const int injured = static_cast<int>(horses.size()) - 2;
    ASSERT_EQ(row(injured).getHorse()->horseId, horses[0].id);
    const int full = row(injured).getHorse()->getFullHP();
    const Rect list = dialog->getChildByTag<KVGridView>(QNAddAttack::kListTag)->getWorldBox();
    ASSERT_LT(row(injured).getWorldBox().x + 20, list.x + list.width) << "the injured horse is the last row on screen";
    EXPECT_TRUE(row(injured).isLock()) << "injured";
    tapRow(injured);
    EXPECT_TRUE(chosen().empty());

    driver.waitUntil([&] { return !row(injured).isLock(); }, "the horse healed to a tenth");
    EXPECT_GE(row(injured).getHorse()->getHP(), full / 10);
    tapRow(injured);
    ASSERT_EQ(chosen().size(), 1u);
    EXPECT_TRUE(row(injured).isLock());

    // Taken off the bar, it may be chosen again at once; the server keeps the choice when the dialog closes.
    tapCentre(bar(0));
    EXPECT_TRUE(chosen().empty());
    EXPECT_FALSE(row(injured).isLock());
    tapRow(injured);
    dialog->exitTouchUpInsideAction();
    driver.waitUntil([&] { return !findNode<QNAddAttack>(); }, "the dialog closed");
    dialog = nullptr;
    QNFarmManager::getInstance()->setAttackHorses({});
    QNFarmManager::getInstance()->pullAttackHorseList();
    driver.waitUntil([&] { return !chosen().empty(); }, "the choice from the server");
    ASSERT_EQ(chosen().size(), 1u) << "as the server holds it";
    EXPECT_EQ(chosen().front()->horseId, horses[0].id);
}

TEST_F(BattleAttack, SlowHealingKeepsWhatEachSecondGained) {
    // A point every four seconds.
    QNSettingFarm::getInstance()->setHpExchangeRate(1);
    QNSettingFarm::getInstance()->setHpTimeExchangeRate(4);
    wound({10});
    openAttack();
    const int weakest = static_cast<int>(horses.size()) - 1;
    const int before = row(weakest).getHorse()->getHP();
    driver.sleep(8.5F);
    EXPECT_EQ(row(weakest).getHorse()->getHP(), before + 2);
}

TEST_F(BattleAttack, AGuardingHorseCannotBeStationedAndOneTapStationsAnotherAndCloses) {
    // Two defender buildings, known by their item ids; the first is guarded already.
    auto& items = driver.server().game().service<server::FarmService>()->farmOf(me).items;
    const int guarded = 9001;
    const int free = 9002;
    items.push_back({.id = guarded, .type = kDefenderType, .metaId = 1, .cell = 12 + 30 * 12});
    items.push_back({.id = free, .type = kDefenderType, .metaId = 1, .cell = 16 + 30 * 12});
    auto* farm = QNFarmManager::getInstance();
    farm->setDefendHorse(horses[0].id, guarded);
    // The others come home hurt, but above a tenth: the guard is the strongest.
    std::vector<int> hurt{1000};
    for (std::size_t i = 1; i < horses.size(); ++i) hurt.push_back(100 - static_cast<int>(i));
    wound(hurt);
    driver.waitUntil([&] { return farm->getHorseDefender(me, guarded) != nullptr; }, "the first guard stationed");

    auto cell = makeRef<QNCell>();
    cell->id = free;
    openDefender(*cell);
    ASSERT_EQ(row(0).getHorse()->horseId, horses[0].id) << "the strongest";
    EXPECT_NE(defender->getChildByTag<Node>(farm_hint::kHandTag), nullptr) << "no defender stationed from here yet";
    EXPECT_TRUE(row(0).isLock()) << "guards a building already";
    farmShot(driver, "defender-choice");
    tapRow(0);
    EXPECT_NE(findNode<QNAddDefender>(), nullptr);
    tapRow(1);
    EXPECT_EQ(findNode<QNAddDefender>(), nullptr) << "closed before the answer";
    driver.waitUntil([&] { return farm->getHorseDefender(me, free) != nullptr; }, "the second guard stationed");
    EXPECT_EQ(farm->getHorseDefender(me, free)->horseId, horses[1].id);
}

}  // namespace
}  // namespace tovin::test
