/*
 * Checks what the status bubble tells about a plot, a horse and a production, without entering the
 * farm. Each test fills a model with times set before or after one shared `now`, passes it to
 * show(), and reads the bubble's visibility and its visible labels. One bubble serves all the
 * calls of a test, so a later show() must also replace what an earlier one left.
 */
#include "FarmPanels/QNFarmControlStatus.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmStatusBubble : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        bubble = makeRef<QNFarmControlStatus>();
        bubble->setUserID(QNFarmManager::myUserId());
        // Read once, while the clock runs on during the test. The end times still to come
        // therefore lie at least 70 seconds ahead, so that a slow run does not reach them.
        now = QNSettingFarm::getInstance()->timenow();
    }

    // The texts that the bubble shows.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const auto& child : bubble->getChildren()) {
            // Hidden labels are skipped, so a text left on one is not taken for something the
            // player sees.
            if (const auto* label = dynamic_cast<const BitmapLabel*>(child.get()); label && label->isVisible()) {
                found.push_back(label->getString());
            }
        }
        return found;
    }

    bool showsText(const std::string& text) const {
        const auto all = texts();
        return std::ranges::find(all, text) != all.end();
    }
    // Compares with the text looked up for the key, so the check holds in whatever language is
    // set.
    bool shows(const std::string& key) const { return showsText(ui::text(key)); }

    Ref<QNFarmControlStatus> bubble;
    std::int64_t now = 0;
};

TEST_F(FarmStatusBubble, APlotTellsItsGrowthAndAnEmptyOneHasNoBubble) {
    auto plot = makeRef<QNDirt>();
    plot->name = "Wheat";
    bubble->show(plot, 300, 300);
    EXPECT_FALSE(bubble->isVisible()) << "nothing grows on an empty plot";

    plot->seedMetaId = 601;
    // Sown 30 seconds ago with 120 to grow, the plot has 90 left. The bubble is asked for at (900,
    // 20) and must move to (710, 120).
    plot->seedTime = static_cast<int>(now - 30);
    plot->growTime = 120;
    bubble->show(plot, 900, 20);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getPosition(), (Point{710, 120})) << "kept on the screen";
    EXPECT_GT(plot->skipPrice, 0);

    // 200 seconds have passed where 120 were needed, so the crop is ripe.
    plot->seedTime = static_cast<int>(now - 200);
    bubble->show(plot, 300, 300);
    EXPECT_TRUE(shows("harvest"));
}

TEST_F(FarmStatusBubble, AHorseShowsItsRunningPhaseInOrderOrThatItIsHungry) {
    struct Case {
        int trainEnds;
        int sleepEnds;
        int mealEnds;
        const char* key;
    };
    // The ends are seconds from now, negative when past. The first phase still running, in the
    // order training, sleep, meal, gives the text: with -10, 200, 300 the training is over and the
    // horse sleeps. With all three past it is hungry.
    const Case cases[] = {
        {100, 200, 300, "doingexecise"},
        {-10, 200, 300, "sleeping"},
        {-10, -10, 300, "proceedfood"},
        {-10, -10, -10, "horsehungry"},
    };
    for (const auto& [trainEnds, sleepEnds, mealEnds, key] : cases) {
        SCOPED_TRACE(key);
        auto horse = makeRef<QNHorseBaby>();
        horse->lastTrainTime = horse->lastSleepTime = horse->lasteatingTime = static_cast<int>(now - 100);
        horse->finishTrainTime = static_cast<int>(now + trainEnds);
        horse->finishSleepTime = static_cast<int>(now + sleepEnds);
        horse->digest = static_cast<int>(now + mealEnds);
        horse->exp = 30;
        // A full amount of zero must still give a plain "30/0", with no division by it.
        horse->fullEXP = 0;
        bubble->show(horse, 300, 300);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_TRUE(shows(key));
        EXPECT_TRUE(showsText("30/0")) << "no level to divide by";
    }
}

TEST_F(FarmStatusBubble, AProductionCountsDownToItsEndAndAFinishedOneCloses) {
    bubble->show(now - 10, now + 70, 5, 0, FarmMetaType::Workshop);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_FALSE(texts().empty());
    // The same bubble was just seen open, so this proves that show() closes it for a production
    // that ended a second ago.
    bubble->show(now - 100, now - 1, 5, 0, FarmMetaType::Workshop);
    EXPECT_FALSE(bubble->isVisible()) << "done, so nothing is left to skip";
}

}  // namespace
}  // namespace tovin::test
