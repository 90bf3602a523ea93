/*
 * Tests the farm's map as a whole: zooming with two fingers or the wheel, the signs around the
 * farm, and the chat buttons that pulse at news. The zoom tests note which point of the map lies
 * under the fingers or the pointer, zoom, and then ask where that point is on the screen. The sign
 * test compares boxes in screen coordinates once the signs have come to rest. Zoom carries over
 * from one gesture to the next, so the order of the cases matters.
 */
#include "FarmPanels/Social/QNFarmSocial.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Farm/FarmShots.h"

namespace tovin::test {
namespace {

constexpr Point kCentre{480, 320};

class FarmMap : public FarmScreen {
protected:
    void SetUp() override {
        useFarmLanguage();
        enterFarm("DirtItem");
    }

    Node& meadow() const { return *grid->getParent(); }
    // The point of the map that lies under a point of the screen.
    Point mapPointUnder(Point onScreen) const { return meadow().convertToNodeSpace(onScreen); }

    // Two fingers come down `from` apart about the centre, spread to `to` apart; the zoom while they are down.
    float pinch(float from, float to, const std::string& shotWhileHeld = "") {
        // Goes through the stage, as real touches do, with a frame after each change so that the
        // map can follow.
        Stage& stage = *Stage::getInstance();
        stage.beginTouch(1, kCentre - Point{from / 2, 0});
        stage.beginTouch(2, kCentre + Point{from / 2, 0});
        driver.frame();
        stage.moveTouch(1, kCentre - Point{to / 2, 0});
        stage.moveTouch(2, kCentre + Point{to / 2, 0});
        driver.frame();
        // Read before the fingers lift, because letting go may bring the zoom back to the resting
        // one.
        const float held = map->getZoom();
        if (!shotWhileHeld.empty()) farmShot(driver, shotWhileHeld);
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
    farmShot(driver, "map-first");
    struct Case {
        float from, to, held, rests;
        const char* shotWhileHeld;
        const char* shotAfter;
    };
    // Each pinch starts from where the last one left the map.
    for (const auto& [from, to, held, rests, shotWhileHeld, shotAfter] :
         {Case{100, 350, 1.4F, 1.2F, "", "map-snapback"}, Case{100, 50, 0.6F, 0.6F, "", ""},
          Case{100, 20, 0.4F, 0.4F, "", "map-smallest"}, Case{100, 500, 1.5F, 1.2F, "map-largest", ""}}) {
        // Zoom by the numbers: 0.4 times 350/100 is 1.4 and falls back to 1.2; half of that is
        // 0.6; a fifth of that would be 0.12 but stops at 0.4; five times that would be 2 but
        // stops at 1.5 and falls back to 1.2. The point is noted anew for each pinch and checked
        // after release, so falling back must keep the middle in place too.
        const Point under = mapPointUnder(kCentre);
        EXPECT_NEAR(pinch(from, to, shotWhileHeld), held, 0.001F) << from << " to " << to;
        EXPECT_NEAR(map->getZoom(), rests, 0.001F) << from << " to " << to;
        expectNear(meadow().convertToWorldSpace(under), kCentre, "the middle of the fingers stays put");
        EXPECT_EQ(grid->getSelectedItem(), nullptr) << "the field under the first finger is let go";
        if (*shotAfter) farmShot(driver, shotAfter);
    }
    // A tap that is answered late would have opened the bubble or the bar by now.
    driver.sleep(1);
    EXPECT_FALSE(findNode<FarmUI>()->getStatusBubble().isVisible()) << "a pinch taps nothing";
    EXPECT_FALSE(findNode<FarmUI>()->getOptionBar().isVisible()) << "not even the field under the first finger";
}

TEST_F(FarmMap, TheWheelPinchesAboutThePointerAndComesBackToTheRestingZoom) {
    const Point pointer{300, 200};
    const Point under = mapPointUnder(pointer);
    driver.wheel(pointer, 3);
    // Each notch multiplies the zoom by 1.12, so three make about 0.56 out of 0.4. Ten more would
    // lead to about 1.75, past the largest zoom, and the map has to end at the resting one.
    EXPECT_NEAR(map->getZoom(), MapFarm::kMinZoom * std::pow(1.12F, 3), 0.001F);
    expectNear(meadow().convertToWorldSpace(under), pointer, "the point under the pointer stays put");
    driver.wheel(pointer, 10);
    EXPECT_FLOAT_EQ(map->getZoom(), MapFarm::kRestingZoom);
    driver.wheel(pointer, -30);
    EXPECT_FLOAT_EQ(map->getZoom(), MapFarm::kMinZoom);
}

template <class T>
std::vector<T*> allNodes(Node* root) {
    // Collects depth first, the root itself included and a parent before its children. The root
    // must not be null.
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (const Ref<Node>& child : root->getChildren()) {
        for (T* each : allNodes<T>(child.get())) found.push_back(each);
    }
    return found;
}

// Boxes that merely share an edge do not meet, since their common part has no width or no height.
bool meet(const Rect& one, const Rect& other) {
    const Rect both = one.intersected(other);
    return both.width > 0 && both.height > 0;
}

// A sign's touch box is wider than its board: the board fills the middle half and the lower three quarters.
Rect boardOf(const QNButtonFarm& sign) {
    // A box of 200 by 100 at the origin gives a board of 100 by 75 at x 50, y 0; y grows upwards,
    // so the lower part starts at the box's own y.
    const Rect box = sign.getWorldBox();
    return {box.x + box.width / 4, box.y, box.width / 2, box.height * 3 / 4};
}

TEST_F(FarmMap, TheSignsAreSwayingFiguresClearOfTheDisplayAndOfTheFarmWhenItOpens) {
    auto* attack = map->getButton(MapFarm::MapButton::Attack);
    ASSERT_NE(attack, nullptr);
    // Taken before any time passes, while the sign is still on its way in.
    const Point entering = attack->getPosition();
    driver.sleep(3.5F);
    const Point arrived = attack->getPosition();
    EXPECT_LT(entering.x, arrived.x) << "the attack sign rides in from the left";
    driver.sleep(0.5F);
    EXPECT_EQ(attack->getPosition(), arrived) << "and stays";
    std::vector<const QNButtonFarm*> signs;
    using enum MapFarm::MapButton;
    for (const auto id : {HorseGame, MiniGames, Market, Attack, Ranking, Consume}) {
        const auto* sign = map->getButton(id);
        ASSERT_NE(sign, nullptr) << static_cast<int>(id);
        ASSERT_NE(sign->getFigure(), nullptr) << static_cast<int>(id);
        EXPECT_EQ(sign->getFigure()->getActionName(), "stand") << static_cast<int>(id);
        signs.push_back(sign);
    }
    std::vector<Rect> display;
    for (const auto* button : allNodes<Button>(findNode<FarmUI>())) {
        // Hidden buttons cover nothing, so they are left out.
        if (button->isShown()) display.push_back(button->getWorldBox());
    }
    for (const auto* sign : signs) {
        const Rect board = boardOf(*sign);
        EXPECT_GT(board.x, 0) << "on the screen";
        EXPECT_LT(board.top(), ui::kHeight) << "on the screen";
        for (const Rect& button : display) EXPECT_FALSE(meet(board, button)) << "under the display";
        for (const auto& item : grid->getItems()) {
            // Here the whole touch box counts, not just the board, because a tap meant for the
            // farm would be caught by it. Between signs the boxes may overlap at the sides as long
            // as neither reaches the other's board.
            EXPECT_FALSE(meet(sign->getWorldBox(), item->getWorldBox()))
                << "a touch on the farm's " << item->getCellInfo().type;
        }
        for (const auto* other : signs) {
            if (other != sign) {
                EXPECT_FALSE(meet(sign->getWorldBox(), boardOf(*other))) << "a touch on another sign";
            }
        }
    }
}

TEST_F(FarmMap, ChatNewsReachesTheSocialSideOfTheFarm) {
    auto& social = findNode<FarmUI>()->getSocial();
    const auto pulses = [&](const std::string& picture) {
        // Gives the pulse time to move the scale away from 1; a button at rest stays within 0.01
        // of it.
        driver.sleep(0.45F);
        for (const auto& child : social.getChildren()) {
            if (const auto* button = dynamic_cast<const Button*>(child.get());
                button && button->shownPicture() == picture) {
                return std::abs(button->getScaleX() - 1) > 0.01F;
            }
        }
        // A missing button would otherwise pass for a quiet one.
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
        // Two cases share a picture, so a pulse left over from the one before would make the next
        // pass without its news. The check after the pause proves that the button is at rest.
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
