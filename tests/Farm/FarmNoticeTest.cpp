/*
 * Drives the farm news bubble through its queue, its timed flights and the tap that leads to the
 * farm. The news goes in through the route that opens it, and the bubble is then found on the
 * running scene by its tag. Waiting news sits in the bubble's own list, so a reference taken at
 * the first call serves for the later checks.
 */
#include "FarmWorld/MapFarm.h"
#include "FarmWorld/QNNotifyFarm.h"
#include "Screen/Routes.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmNotice : public GameTest {
protected:
    QNNotifyFarm& notice(int kind, int type, int metaId) {
        Node& scene = *Stage::getInstance()->getRunningScene();
        routes::openFarmNotice(scene, kind, type, metaId, "news");
        auto* bubble = scene.getChildByTag<QNNotifyFarm>(QNNotifyFarm::kTag);
        EXPECT_NE(bubble, nullptr);
        return *bubble;
    }
};

TEST_F(FarmNotice, EachNewsFloatsUpOnceInTurnAndATouchOpensTheFarm) {
    driver.enterAsGuest();
    QNNotifyFarm& bubble = notice(2, 1, 7);
    EXPECT_TRUE(bubble.isShowing());
    EXPECT_EQ(bubble.getBubblePicture(), "farm/bongbong3.png");
    EXPECT_FALSE(bubble.getCount().empty()) << "a hungry horse says so";

    // The same news as the one on show, or one already waiting, is not queued again; other news is.
    notice(2, 1, 7);
    // Kind and type differ here, yet nothing is added: the five calls with ids 7, 7, 3, 3, 4 leave
    // just 3 and 4 waiting.
    notice(0, 0, 7);
    notice(1, 7, 3);
    notice(1, 7, 3);
    notice(1, 7, 4);
    ASSERT_EQ(bubble.getNotices().size(), 2u);
    EXPECT_EQ(bubble.getNotices()[0].metaId, 3);
    EXPECT_EQ(bubble.getNotices()[1].metaId, 4);

    // One flight lasts 11 s; then the next news takes the bubble.
    driver.sleep(11.5F);
    EXPECT_TRUE(bubble.isShowing());
    EXPECT_EQ(bubble.getBubblePicture(), "farm/bongbong2.png");
    EXPECT_EQ(bubble.getCount(), "100%");
    // News 3 left the list when it took the bubble, so 4 alone still waits.
    EXPECT_EQ(bubble.getNotices().size(), 1u);

    driver.sleep(6);
    if (const char* shot = std::getenv("FARM_NOTICE_SHOT")) driver.shot(shot);
    // The bubble is in flight, so its place in the world is worked out at the moment of the tap.
    driver.tap(bubble.toWorld().apply({50, 40}));
    driver.waitUntil([&] { return findNode<MapFarm>() != nullptr; }, "the farm");
}

TEST_F(FarmNotice, TheBubbleHidesWhenTheNewsIsOut) {
    driver.enterAsGuest();
    QNNotifyFarm& bubble = notice(6, 32, 1);
    EXPECT_EQ(bubble.getBubblePicture(), "farm/bongbong1.png");
    EXPECT_EQ(bubble.getCount(), "100%");
    // Half a second past the flight, with nothing queued to follow.
    driver.sleep(11.5F);
    EXPECT_FALSE(bubble.isShowing());
    EXPECT_FALSE(bubble.isVisible());
}

}  // namespace
}  // namespace tovin::test
