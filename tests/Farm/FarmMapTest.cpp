#include "FarmPanels/Social/QNFarmSocial.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr Point kCentre{480, 320};

class FarmMap : public FarmScreen {
protected:
    void SetUp() override { enterFarm("DirtItem"); }

    Node& meadow() const { return *grid->getParent(); }
    // The point of the map that lies under a point of the screen.
    Point mapPointUnder(Point onScreen) const { return meadow().convertToNodeSpace(onScreen); }

    // Two fingers come down `from` apart about the centre, spread to `to` apart; the zoom while they are down.
    float pinch(float from, float to) {
        Stage& stage = *Stage::getInstance();
        stage.beginTouch(1, kCentre - Point{from / 2, 0});
        stage.beginTouch(2, kCentre + Point{from / 2, 0});
        driver.frame();
        stage.moveTouch(1, kCentre - Point{to / 2, 0});
        stage.moveTouch(2, kCentre + Point{to / 2, 0});
        driver.frame();
        const float held = map->getZoom();
        stage.endTouch(2, kCentre + Point{to / 2, 0});
        stage.endTouch(1, kCentre - Point{to / 2, 0});
        driver.frame();
        return held;
    }

    static void expectNear(Point actual, Point expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1) << what;
        EXPECT_NEAR(actual.y, expected.y, 1) << what;
    }
};

TEST_F(FarmMap, TwoFingersZoomAboutTheirMiddleWithinTheLimitsAndLetGoAtMostAtTheRestingZoom) {
    ASSERT_FLOAT_EQ(map->getZoom(), MapFarm::kMinZoom) << "the farm opens at the smallest zoom";
    struct Case {
        float from, to, held, rests;
    };
    // Each pinch starts from where the last one left the map.
    for (const auto& [from, to, held, rests] : {Case{100, 350, 1.4F, 1.2F}, Case{100, 50, 0.6F, 0.6F},
                                                Case{100, 20, 0.4F, 0.4F}, Case{100, 500, 1.5F, 1.2F}}) {
        const Point under = mapPointUnder(kCentre);
        EXPECT_NEAR(pinch(from, to), held, 0.001F) << from << " to " << to;
        EXPECT_NEAR(map->getZoom(), rests, 0.001F) << from << " to " << to;
        expectNear(meadow().convertToWorldSpace(under), kCentre, "the middle of the fingers stays put");
    }
    EXPECT_EQ(Stage::getInstance()->getTouchHolder(1), nullptr);
    EXPECT_FALSE(findNode<FarmUI>()->getStatusBubble().isVisible()) << "a pinch taps nothing";
    EXPECT_FALSE(findNode<FarmUI>()->getOptionBar().isVisible()) << "a pinch taps nothing";
}

TEST_F(FarmMap, TheWheelPinchesAboutThePointerAndComesBackToTheRestingZoom) {
    const Point pointer{300, 200};
    const Point under = mapPointUnder(pointer);
    driver.wheel(pointer, 3);
    EXPECT_NEAR(map->getZoom(), MapFarm::kMinZoom * std::pow(1.12F, 3), 0.001F);
    expectNear(meadow().convertToWorldSpace(under), pointer, "the point under the pointer stays put");
    driver.wheel(pointer, 10);
    EXPECT_FLOAT_EQ(map->getZoom(), MapFarm::kRestingZoom);
    driver.wheel(pointer, -30);
    EXPECT_FLOAT_EQ(map->getZoom(), MapFarm::kMinZoom);
}

TEST_F(FarmMap, ChatNewsReachesTheSocialSideOfTheFarm) {
    auto& social = findNode<FarmUI>()->getSocial();
    const auto pulses = [&](const std::string& picture) {
        driver.sleep(0.45F);
        for (const auto& child : social.getChildren()) {
            if (const auto* button = dynamic_cast<const Button*>(child.get());
                button && button->shownPicture() == picture) {
                return std::abs(button->getScaleX() - 1) > 0.01F;
            }
        }
        ADD_FAILURE() << picture;
        return false;
    };
    struct Case {
        ChatSubcommand news;
        const char* button;
    };
    for (const auto& [news, button] : {Case{ChatSubcommand::UserMessage, "UI/Messagebtn1.png"},
                                       Case{ChatSubcommand::GlobalMessage, "UI/Messagebtn.png"},
                                       Case{ChatSubcommand::GlobalHistory, "UI/Messagebtn.png"}}) {
        social.stopNewChat();
        social.stopNewChat1();
        driver.sleep(0.5F);
        ASSERT_FALSE(pulses(button));
        postSceneEvent(MessageCommand::Chat, news);
        EXPECT_TRUE(pulses(button)) << static_cast<int>(news);
    }
}

}  // namespace
}  // namespace tovin::test
