/*
 * Follows a farmhouse upgrade from request to finished house, once by letting the time run out and
 * once by paying ken to end it early. SetUp hooks a listener into the server before the farm is
 * entered, lifts the server's farm to the needed exp and keeps the drawn house. The tests then
 * send requests through QNFarmManager and compare what the screen draws, what the server stores
 * and which notices were pushed.
 */
#include "FarmWorld/HouseItem.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr int kSecondHouse = 802;

// The farmhouse is upgraded on the server's clock: a building site while it runs, the next house when it is done.
class FarmUpgrade : public FarmScreen {
protected:
    void SetUp() override {
        // Hears what the server pushes to the client that logs in next.
        driver.server().game().hub().clients.listenIn([this](const Message& pushed) {
            if (pushed.getSubcommand() != kNotice) return;
            Message notice;
            notice.importData(pushed.getBody());
            // Values come off in the order they were written, so this int and the string below are
            // read only to reach the fields behind them; leaving one out would shift every later
            // value.
            notice.readInt();
            const int type = notice.readInt();
            const int metaId = notice.readInt();
            notice.readStringUTF();
            const int kind = notice.readInt();
            // Other kinds of notice are dropped, so the tests can compare the whole list exactly.
            if (kind == kUpgradedKind) noticed.push_back({type, metaId, kind});
        });
        enterFarm("HouseItem");
        // The next house opens at farm level 2.
        serverFarm(QNFarmManager::myUserId()).exp = server::farm::expForLevel(2);
        house = drawn<HouseItem>(FarmMetaType::House).front();
        driver.waitUntil([&] { return !house->getChildren().empty(); }, "the house's figure");
    }

    struct Noticed {
        // The order matters: the braces in the listener and in the expected list fill these by
        // position.
        int type, metaId, kind;
        bool operator==(const Noticed&) const = default;
    };
    static constexpr int kNotice = 900001;
    static constexpr int kUpgradedKind = 5;

    // Refers to the live item on the server, so call it again after each step instead of keeping
    // an old result. The farm must hold a house, since the search result is dereferenced directly.
    const server::farm::Item& serverHouse() {
        const auto& items = serverFarm(QNFarmManager::myUserId()).items;
        return *std::ranges::find(items, server::farm::kind::House, &server::farm::Item::type);
    }

    // Borrowed from the scene and set only once the farm is drawn.
    HouseItem* house = nullptr;
    std::vector<Noticed> noticed;
};

TEST_F(FarmUpgrade, TheHouseIsABuildingSiteUntilTheServerReportsTheNextHouse) {
    const Ken before = QNProfileManager::getInstance()->getMyProfile()->getKen();
    QNFarmManager::getInstance()->upgradeFarmItem(house->getCellInfo().id);
    driver.waitUntil([&] { return house->isUpgrading(); }, "the building site");
    EXPECT_GT(serverHouse().upgradeStart, 0);
    // The balance is awaited, not checked at once, because the building site can show before the
    // client's ken has dropped by 2000.
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == before - 2000; },
                     "the upgrade paid");

    driver.sleep(300);
    EXPECT_TRUE(house->isUpgrading()) << "half way";
    // 300 + 301 = 601 seconds, just past the ten minutes the upgrade takes.
    driver.sleep(301);
    driver.waitUntil([&] { return !house->isUpgrading() && house->getCellInfo().metaid == kSecondHouse; },
                     "the next house");
    EXPECT_EQ(serverHouse().metaId, kSecondHouse);
    EXPECT_EQ(serverHouse().upgradeStart, 0);
    EXPECT_EQ(noticed, (std::vector<Noticed>{{server::farm::kind::House, kSecondHouse, kUpgradedKind}}))
        << "the owner hears that it is done";
    driver.waitUntil([&] { return house->getCellInfo().image == "house2" && !house->getChildren().empty(); },
                     "its new figure");
    const ParticleSystem* burst = house->getLevelUp();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isActive() && burst->isVisible()) << "the next level bursts out as the new figure shows";
}

TEST_F(FarmUpgrade, KenFinishesAnUpgradeAtOnceAndNothingRunsAfterwards) {
    QNFarmManager::getInstance()->upgradeFarmItem(house->getCellInfo().id);
    driver.waitUntil([&] { return house->isUpgrading(); }, "the building site");
    const Ken before = QNProfileManager::getInstance()->getMyProfile()->getKen();
    QNFarmManager::getInstance()->quickUpgradeFarmItem(house->getCellInfo().id);
    driver.waitUntil([&] { return !house->isUpgrading() && house->getCellInfo().metaid == kSecondHouse; },
                     "the next house at once");
    EXPECT_EQ(QNProfileManager::getInstance()->getMyProfile()->getKen(), before - 10) << "ten minutes at one a minute";
    // 700 seconds outlast the full ten minutes, so a timer left running would have fired by now.
    driver.sleep(700);
    EXPECT_EQ(serverHouse().metaId, kSecondHouse) << "the timer of the hurried upgrade did nothing more";
    EXPECT_EQ(noticed.size(), 1u) << "told at once, and not again when the time is up";
    QNFarmManager::getInstance()->upgradeFarmItem(house->getCellInfo().id);
    driver.sleep(1);
    EXPECT_FALSE(house->isUpgrading()) << "the second house is the last";
}

}  // namespace
}  // namespace tovin::test
