#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNAddDefender.h"
#include "FarmPanels/FarmUI.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Records.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

constexpr int kAttackHorses = 90056;

// The attack dialog open on the own farm, and the player's horses sent to it with the hit points that a test gives.
class BattleAttack : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        me = QNFarmManager::myUserId();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        findNode<FarmUI>()->showAddAttack(0, 0);
        dialog = findNode<QNAddAttack>();
        ASSERT_NE(dialog, nullptr);
        driver.sleep(1);
    }

    // Until the built-in server keeps the horses' hit points, the test says them.
    void sendHorses(const std::vector<int>& hitPoints, int guarding = -1) {
        auto& hub = driver.server().game().hub();
        const auto horses = hub.horses.ownedBy(me);
        Message reply(server::Command::Hall, kAttackHorses);
        reply.writeInt(static_cast<int>(hitPoints.size()));
        const auto now = QNSettingFarm::getInstance()->timenow();
        for (std::size_t i = 0; i < hitPoints.size(); ++i) {
            server::writeHorse(reply, horses[i]);
            const int defencePosition = static_cast<int>(i) == guarding ? 1 : 0;
            reply.write(defencePosition, now, std::int64_t{0}, hitPoints[i]);
        }
        hub.clients.send(me, reply);
        driver.waitUntil([&] { return chooser()->getHorses().size() == hitPoints.size(); }, "the horses in the list");
        driver.sleep(0.5F);
    }

    FarmHorseChooser* chooser() { return defender ? static_cast<FarmHorseChooser*>(defender) : dialog; }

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

    int fullHP() { return row(0).getHorse()->getFullHP(); }

    int me = 0;
    QNAddAttack* dialog = nullptr;
    QNAddDefender* defender = nullptr;
};

TEST_F(BattleAttack, TheStrongestComeFirstAndAChosenHorseCannotBeChosenAgain) {
    sendHorses({300, 900, 600});
    EXPECT_EQ(row(0).getHorse()->getHP(), std::min(900, fullHP()));
    tapRow(0);
    EXPECT_EQ(QNFarmManager::getInstance()->getAttackHorses().size(), 1u);
    EXPECT_TRUE(row(0).isLock());
    // Healing ticks do not free a chosen horse.
    driver.sleep(2.5F);
    tapRow(0);
    EXPECT_EQ(QNFarmManager::getInstance()->getAttackHorses().size(), 1u);
    EXPECT_FALSE(dialog->getAttackBar().slot(1).getHorse());
}

TEST_F(BattleAttack, AnInjuredHorseIsGreyUntilItHealsThenChosenAndReleasedFromTheLastRowOnScreen) {
    QNSettingFarm::getInstance()->setHpExchangeRate(1);
    QNSettingFarm::getInstance()->setHpTimeExchangeRate(1);
    const int full = [&] {
        sendHorses({1000, 1000, 1});
        return fullHP();
    }();
    const int visibleLast = dialog->getChildByTag<KVGridView>(QNAddAttack::kListTag)->getEndIdx();
    ASSERT_EQ(visibleLast, 2) << "the third row is the last on screen";
    EXPECT_TRUE(row(2).isLock()) << "injured";
    tapRow(2);
    EXPECT_TRUE(QNFarmManager::getInstance()->getAttackHorses().empty());

    driver.waitUntil([&] { return !row(2).isLock(); }, "the horse healed to a tenth");
    EXPECT_GE(row(2).getHorse()->getHP(), full / 10);
    tapRow(2);
    ASSERT_EQ(QNFarmManager::getInstance()->getAttackHorses().size(), 1u);
    EXPECT_TRUE(row(2).isLock());

    // Taken off the bar, it may be chosen again at once.
    QNHorseHero& slot = dialog->getAttackBar().slot(0);
    const Rect box = slot.getWorldBox();
    driver.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_TRUE(QNFarmManager::getInstance()->getAttackHorses().empty());
    EXPECT_FALSE(row(2).isLock());
}

TEST_F(BattleAttack, SlowHealingKeepsWhatEachSecondGained) {
    // A point every four seconds.
    QNSettingFarm::getInstance()->setHpExchangeRate(1);
    QNSettingFarm::getInstance()->setHpTimeExchangeRate(4);
    sendHorses({10});
    const int before = row(0).getHorse()->getHP();
    driver.sleep(8.5F);
    EXPECT_EQ(row(0).getHorse()->getHP(), before + 2);
}

TEST_F(BattleAttack, AGuardingHorseCannotBeStationedAndOneTapStationsAnotherAndCloses) {
    dialog->exitTouchUpInsideAction();
    findNode<FarmUI>()->showAddDefender(QNCell());
    defender = findNode<QNAddDefender>();
    ASSERT_NE(defender, nullptr);
    sendHorses({100, 90}, 0);
    EXPECT_TRUE(row(0).isLock()) << "guards a building already";
    tapRow(0);
    EXPECT_NE(findNode<QNAddDefender>(), nullptr);
    tapRow(1);
    EXPECT_EQ(findNode<QNAddDefender>(), nullptr) << "closed before the answer";
}

}  // namespace
}  // namespace tovin::test
