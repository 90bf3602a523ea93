/*
 * Checks the panel with a battle's result and the history of raids. Results are built by hand as a
 * QNFarmBattle and handed to the HUD; the history is recorded in the local server's battle service
 * before the HUD opens the report. The tests then read the panels through their child nodes,
 * picked by type, and compare counts, places and visibility. All of them start on the own farm
 * with the tutorial done.
 */
#include "FarmPanels/Battle/BattleIcons.h"
#include "FarmPanels/Battle/QNFarmBattleResult.h"
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/FarmUI.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/MessageCommand.h"
#include "Screen/DialogLayer.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Hears the scene events that the panels post.
class Probe final : public DialogLayer {
public:
    Probe() : DialogLayer(true) {}
    int count(int subcommand) const { return countMessage(MessageCommand::GameHall, subcommand); }
};

class BattleReport : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        hud = findNode<FarmUI>();
        // Whichever horse type comes first will do: its id only has to be a known one when it is
        // written into a battle's text.
        horseMeta = QNHorseManager::getInstance()->getHorseMetas().keys().front();
    }

    // Looks at direct children only, in their order, and takes subclasses of T as well, so a
    // caller may have to narrow the result further. The pointers are borrowed: they hold only as
    // long as the node keeps those children.
    template <class T>
    static std::vector<T*> childrenOf(const Node& node) {
        std::vector<T*> found;
        for (const auto& child : node.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }

    // Stars as rewards: their picture is packaged.
    static std::string rewards(int count, int each = 1) {
        // The comma goes before each entry but the first, so rewards(2) gives "43:0:0:1,43:0:0:1"
        // with no empty entry at either end.
        std::string text;
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + fmt::format("43:0:0:{}", each);
        return text;
    }

    FarmUI* hud = nullptr;
    int horseMeta = 0;
};

TEST_F(BattleReport, TheResultCountsOutItsStarsHorsesAndRewards) {
    auto battle = makeRef<QNFarmBattle>();
    battle->setWin(3);
    battle->setBattleExp(12);
    battle->setAttackerLost(fmt::format("1:{0}:0:40,1:{0}:0:50:-3,1:2", horseMeta));
    battle->setReward(rewards(10));
    hud->showBattleResult(*battle);
    auto* result = findNode<QNFarmBattleResult>();
    ASSERT_NE(result, nullptr);

    std::vector<float> stars;
    for (auto* star : childrenOf<Sprite>(result->getBanner())) {
        // The z order tells the stars from the banner's other sprites. Their places are 102 apart,
        // and the comparison also fixes their order from left to right.
        if (star->getZOrder() == 2) stars.push_back(star->getPosition().x);
    }
    EXPECT_EQ(stars, (std::vector<float>{376, 478, 580}));

    // Two horses read, one skipped; only the second has an exp field, a loss.
    EXPECT_EQ(childrenOf<QNFarmBattleHorsesItem>(result->getHorsesNode()).size(), 2u);
    std::vector<std::string> labels;
    for (auto* label : childrenOf<Label>(result->getHorsesNode())) labels.push_back(label->getString());
    EXPECT_EQ(std::ranges::count(labels, "-3"), 1);
    // The node moves left of 480 by 50 for each horse shown. The skipped entry must not count: two
    // horses give 380, three would give 330.
    EXPECT_EQ(result->getHorsesNode().getPosition().x, 480 - 2 * 50);

    EXPECT_EQ(result->getRewardsNode().getPosition().x, 480 - 450) << "ten rewards, 45 each";
    // The rewards grow in over time, so their scale is read only after this wait.
    driver.sleep(4);
    farmShot(driver, "battle-result");
    for (auto* reward : childrenOf<QNFarmRewardItem>(result->getRewardsNode())) {
        EXPECT_GT(reward->getScaleX(), 1) << "all grown by now";
    }
    play("tap picture \"farm/home.png\"\nwait gone node QNFarmBattleResult");
}

TEST_F(BattleReport, AResultWithoutStarsOrRewardsShowsNone) {
    auto battle = makeRef<QNFarmBattle>();
    // One reward with a count of 0: the entry is complete, so its icon is still made, and only the
    // number is left out. No win is set on this battle, which is the case without stars.
    battle->setReward("43:0:0:0");
    hud->showBattleResult(*battle);
    auto* result = findNode<QNFarmBattleResult>();
    EXPECT_TRUE(std::ranges::none_of(childrenOf<Sprite>(result->getBanner()),
                                     [](const Sprite* star) { return star->getZOrder() == 2; }));
    auto icons = childrenOf<QNFarmRewardItem>(result->getRewardsNode());
    ASSERT_EQ(icons.size(), 1u);
    // Asks that no count label is visible, so an icon that has no such label at all passes too.
    EXPECT_TRUE(std::ranges::none_of(childrenOf<BitmapLabel>(*icons[0]), [](const BitmapLabel* count) {
        return count->isVisible();
    })) << "a count of 0 is not shown";
}

TEST_F(BattleReport, TheReportOffersRevengeOnlyWhereTheServerDoesAndAsksTheFarmForIt) {
    // Newest first: a raid that may be avenged, an own attack, and a raid avenged already.
    auto* battles = driver.server().game().service<server::FarmBattleService>();
    const int me = QNFarmManager::myUserId();
    const int raider = driver.server().game().hub().computerPlayers.front();
    const std::string fiveFoals = "1:101:0:1,1:101:0:1,1:101:0:1,1:101:0:1,1:101:0:1";
    // Recorded in the reverse of the listed order: the raid with the foals goes in last and
    // becomes row 0. Its revenge of 1 brings the button, while the raid with 0 lands in row 1
    // without one. The own attack also has 1, so it is its attacker that keeps it off the list.
    battles->record({.id = 3, .attacker = raider, .defender = me, .revenge = 0});
    battles->record({.id = 2, .attacker = me, .defender = raider, .revenge = 1});
    battles->record(
        {.id = 1, .attacker = raider, .defender = me, .reward = fiveFoals + "," + rewards(2), .revenge = 1});
    auto probe = makeRef<Probe>();
    // The probe has to be in the scene before the button is tapped, or the event would pass
    // unheard.
    hud->addChild(probe);
    hud->showHistoryBattle();
    driver.sleep(1);
    auto* report = findNode<QNFarmHistoryAttacker>();
    ASSERT_NE(report, nullptr);
    auto rows = std::vector<QNFarmBattleItem*>{};
    auto* list = report->getChildByTag<KVGridView>(QNFarmHistoryAttacker::kListTag);
    for (int i = 0; i < 2; ++i) {
        const auto* cell = list->getCell(i);
        ASSERT_NE(cell, nullptr) << i;
        rows.push_back(cell->getChildByTag<QNFarmBattleItem>(1));
    }
    EXPECT_EQ(list->getCell(2), nullptr) << "the own attack is not listed";
    EXPECT_TRUE(rows[0]->getRevengeButton().isVisible());
    EXPECT_FALSE(rows[1]->getRevengeButton().isVisible()) << "avenged already";
    farmShot(driver, "battle-history");

    // Five foals: four on a line, the fifth 60 lower; the stars in their own line.
    std::vector<Point> foals;
    for (auto* icon : childrenOf<QNFarmRewardItem>(rows[0]->getHorseRewards())) foals.push_back(icon->getPosition());
    ASSERT_EQ(foals.size(), 5u);
    // Icons stand 60 apart, so index 3 is at 3 * 60 = 180. Index 4 starts the next line at x 0,
    // and y falls from 70 to 10.
    EXPECT_EQ(foals[3], (Point{180, 70}));
    EXPECT_EQ(foals[4], (Point{0, 10}));
    EXPECT_EQ(childrenOf<QNFarmRewardItem>(rows[0]->getOtherRewards()).size(), 2u);

    // The racing team rides out for revenge; the farm takes the event and hides the report.
    const Rect button = rows[0]->getRevengeButton().getWorldBox();
    driver.tap(Point{button.x + button.width / 2, button.y + button.height / 2});
    // A single frame carries the tap through to the event. The exact count of 1 also rules out
    // that one tap asks twice.
    driver.frame();
    EXPECT_EQ(probe->count(static_cast<int>(FarmLocalEvent::RevengeAsked)), 1);
}

TEST_F(BattleReport, TheReportSlidesOffOnceWhenHiddenTwice) {
    hud->showHistoryBattle();
    driver.sleep(1);
    auto* report = findNode<QNFarmHistoryAttacker>();
    ASSERT_NE(report, nullptr);
    report->hide();
    // This call comes while the first slide has not run yet. A second slide added to the first
    // would end somewhere other than x 1500.
    report->hide();
    driver.sleep(1);
    EXPECT_EQ(report->getPosition(), (Point{1500, 120})) << "slid off once";
}

}  // namespace
}  // namespace tovin::test
