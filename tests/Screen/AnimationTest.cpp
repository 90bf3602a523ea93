/*
 * Tests a horse's actions, the drawing order of figures on a map and the limits of the camera. The
 * animation tests share the horse that the fixture puts on the scene and let the driver's time
 * play its actions. The other two build their own nodes and compare order and boxes with figures
 * that can be worked out by hand.
 */
#include "Animation/QNAnimationNode.h"
#include "Animation/QNCamera2D.h"
#include "Animation/QNContentNode.h"
#include "Engine/Graphics/DrawList.h"
#include "tests/Screen/ScreenTest.h"

namespace tovin::test {
namespace {

struct Listener : RefCounted, AnimFinishDelegateProtocol {
    void onFinished(const std::string& name) override { heard.push_back(name); }
    std::vector<std::string> heard;
};

class Animations : public ScreenTest {
protected:
    Ref<QNAnimationNode> horse =
        scene->addChild(QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(0)));
};

TEST_F(Animations, OnlyAnActionThatDoesNotLoopIsReportedAndOnlyOnce) {
    const auto listener = makeRef<Listener>();
    horse->setDelegate(listener);
    horse->setMove(true);
    driver.sleep(3);
    // Three seconds of moving have brought no report, as that action loops; the kick ends and is
    // heard once.
    horse->setKick(false);
    driver.sleep(3);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"kick"});

    horse->setKickWithChecking(true);
    driver.frame();
    EXPECT_EQ(listener->heard.size(), 2U);
}

TEST_F(Animations, HorseGoesBackToWhatItDidAfterTwoFrightsAndIdlesAfterAGoal) {
    horse->setAttack(true);
    horse->setHitAndAttack();
    driver.frame();
    // This fright falls into the first one, which must not become the action to return to.
    horse->setHitAndAttack();
    driver.sleep(5);
    EXPECT_TRUE(horse->isAttackAnimation());

    horse->setGoal();
    // The waits are measured in the animation's own length, asked for again before the second one,
    // rather than in fixed seconds.
    driver.sleep(horse->getDurationAnimation() * 1.5F);
    EXPECT_EQ(horse->getActionName(), "cheers");
    driver.sleep(horse->getDurationAnimation());
    EXPECT_EQ(horse->getActionName(), "idle");
}

TEST_F(Animations, LiftedFigureIsSortedByItsGroundOnlyWithTheRightTag) {
    const auto content = makeRef<QNContentNode>();
    const auto tree = content->add(ui::make<Node>().at(0, 150));
    const auto tagged = content->addChild(QNAnimationBase::createWithData(nullptr), 0, ContentTag::Horse);
    const auto untagged = content->addChild(QNAnimationBase::createWithData(nullptr));
    tagged->setPositionWithZ({0, 100}, 200);
    untagged->setPositionWithZ({0, 100}, 200);

    DrawList list;
    content->visit(list, {});
    // Higher ground is drawn first. The untagged figure sorts by its lifted height, 100 + 200 =
    // 300, behind the tree at 150; the tagged one by its ground, 100, in front of it.
    EXPECT_EQ(content->getChildren(), (std::vector<Ref<Node>>{untagged, tree, tagged}));
}

TEST_F(Animations, CameraKeepsTheMapOverTheView) {
    const auto map = scene->add(ui::make<Node>().size({1920, 1280}));
    QNCamera2D camera(*map, {960, 640});
    camera.move({5000, -5000});
    // The view is 960 wide, so x stops at 960 - 1920 = -960, where the map's right edge meets the
    // view's; y stops at 0.
    EXPECT_EQ(camera.layerBoundingBox(), (Rect{-960, 0, 1920, 1280}));

    camera.move({-480, 320});
    const Point eye{480, 320};
    const Point underEye = map->convertToNodeSpace(eye);
    camera.zoomTo(0.9F, eye);
    // Asked for while the first zoom is still to run, and without effect: the scale ends at 0.9.
    camera.zoomTo(0.6F, eye);
    driver.sleep(1);
    EXPECT_FLOAT_EQ(map->getScaleX(), 0.9F);
    EXPECT_LT(map->convertToNodeSpace(eye).distanceTo(underEye), 0.01F);

    // At 0.1 the map would be 192 wide and leave the view uncovered, so the scale stops at 0.5,
    // where 1920 * 0.5 = 960.
    camera.zoomTo(0.1F, eye);
    driver.sleep(1);
    EXPECT_LT(camera.layerBoundingBox().origin().length(), 0.01F);
    EXPECT_FLOAT_EQ(camera.layerBoundingBox().width, 960);
}

}  // namespace
}  // namespace tovin::test
