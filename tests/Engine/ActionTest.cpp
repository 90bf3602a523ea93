/*
 * Runs actions and timers on nodes while the test moves the time, by frames with play() or by one
 * long step, so that values can be checked at chosen moments. Actions and timers that have no
 * value to read leave words in the fixture's list of events, and takeEvents() hands these over and
 * empties the list. The cases lean on long steps and on changes made from within a callback, where
 * leftover time, early ends and lifetimes matter.
 */
#include "tests/Fixtures/StageTest.h"

namespace tovin::test {
namespace {

using namespace act;

class Actions : public StageTest {
protected:
    ActionPtr say(const std::string& word) {
        return call([this, word] { events.push_back(word); });
    }
};
using Timers = StageTest;

TEST_F(Actions, ReachTheirHalfwayAndFinalValues) {
    using Read = float (*)(const Node&);
    const Read x = [](const Node& node) { return node.getPosition().x; };
    const Read scaleY = [](const Node& node) { return node.getScaleY(); };
    const Read angle = [](const Node& node) { return node.getRotation(); };
    const Read opacity = [](const Node& node) { return static_cast<float>(node.getOpacity()); };
    const Read red = [](const Node& node) { return static_cast<float>(node.getTint().r); };
    // Each node starts at x 10, scale 2, rotation 30 and opacity 100. Moves in parallel add up:
    // halfway 10 + 50 - 20 = 40, at the end 10 + 100 - 20 = 90. Turning from 30 to 350 goes back
    // by 40 and ends at -10. The bounce has done 0.7656 of its way at half time, which gives 86.6.
    // The repeated move lasts 0.04, or 2.4 frames, so it reaches 60 only if each round hands its
    // leftover time to the next.
    struct {
        const char* name;
        ActionPtr action;
        Read read;
        float halfway;
        float end;
    } cases[] = {
        {"move to", moveTo(1, {110, 0}), x, 60, 110},
        {"moves add up", parallel(moveBy(1, {100, 0}), moveBy(0.5F, {-20, 0})), x, 40, 90},
        {"scale by", scaleBy(1, 1, -1), scaleY, 0, -2},
        {"the shorter way round", rotateTo(1, 350), angle, 10, -10},
        {"rotate by", rotateBy(1, 720), angle, 390, 750},
        {"fade to", fadeTo(1, 200), opacity, 150, 200},
        {"fade out starts opaque", fadeOut(1), opacity, 127.5F, 0},
        {"tint", tintTo(1, {55, 0, 0}), red, 155, 55},
        {"spline", cardinalSplineTo(1, {{0, 0}, {70, 9}, {100, 0}}, 0), x, 70, 100},
        {"bounce", easeBounceOut(moveTo(1, {110, 0})), x, 86.6F, 110},
        {"repeat loses no time", repeat(moveBy(0.04F, {4, 0}), 25), x, 60, 110},
        {"zero durations", sequence(moveTo(0, {1, 0}), repeat(moveBy(0, {1, 0}), 40)), x, 41, 41},
    };
    // Taken by reference and not const, because the action is moved out of its row into the node.
    for (auto& [name, action, read, halfway, end] : cases) {
        SCOPED_TRACE(name);
        const auto node = scene->addChild(makeRef<Node>());
        node->setPosition({10, 0});
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(100);
        node->runAction(std::move(action), 7);
        play(30);
        EXPECT_NEAR(read(*node), halfway, 0.6F);
        // One frame more than the second needs, so that rounding in the sum of the frame times
        // cannot leave the action unfinished.
        play(31);
        EXPECT_NEAR(read(*node), end, 0.01F);
        EXPECT_FALSE(node->hasAction(7));
    }
}

TEST_F(Actions, CarryLeftOverTimeOnAndEndExactly) {
    scene->setRotation(350);
    scene->runAction(sequence(moveTo(0, {10, 0}), repeat(moveBy(1, {10, 0}), 2),
                              parallel(scaleTo(1, 2, -1), rotateTo(0.5F, 10), fadeTo(1, 55))),
                     7);
    // The move of no length puts x at 10, the first round adds 10 and half of the second adds 5,
    // which makes 25.
    stage.step(1.5F);
    EXPECT_FLOAT_EQ(scene->getPosition().x, 25);
    stage.step(1.5F);
    // The two steps add up to 3: two rounds of moving and one second for the last group. The
    // values are compared exactly, and the turn from 350 to 10 ends at 370, the shorter way.
    EXPECT_EQ(std::tuple(scene->getScaleY(), scene->getRotation(), scene->getOpacity()), std::tuple(-1, 370, 55));
    EXPECT_FALSE(scene->hasAction(7));
}

TEST_F(Actions, WaitUntilTheNodeRunsAndStopByTag) {
    const auto node = makeRef<Node>();
    node->runAction(forever(say("tagged")), 1);
    node->runAction(sequence(delay(0.05F), say("other")));
    // The node is in no scene yet, so these ten frames must not count towards its delay.
    play(10);
    scene->addChild(node);
    // Two frames bring "tagged" twice. The delay of 0.05 is three frames, so "other" comes in the
    // next two, after the tagged action has been stopped.
    play(2);
    node->stopActionByTag(1);
    play(2);
    EXPECT_EQ(takeEvents(), (Events{"tagged", "tagged", "other"}));
}

TEST_F(Actions, StoppedFromWithinGoNoFurther) {
    const auto node = scene->addChild(makeRef<Node>());
    const auto stop = [&] { node->stopAllActions(); };
    node->runAction(forever(sequence(say("before"), call(stop), moveBy(0.1F, {9, 9}), say("later"))));
    // One step long enough for many rounds, so anything still going after the stop would show in
    // the events or in the position.
    stage.step(1);
    EXPECT_EQ(takeEvents(), Events{"before"});
    EXPECT_EQ(node->getPosition(), Point{});

    // Removing the node ends its actions in the middle of the sequence. The test's own reference
    // keeps the node alive meanwhile.
    node->runAction(sequence(removeSelf(), say("later")));
    stage.step(1);
    EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(Timers, PassTheRealTimeAndOnlyChangeTheirIntervalWhenScheduledAgain) {
    std::vector<float> ticks;
    scene->schedule("clock", 1, [&](float dt) { ticks.push_back(dt); });
    play(60);
    stage.step(2.5F);
    stage.step(0.25F);
    // Scheduling under a name in use changes the interval but keeps the first callback and the
    // time already gathered: 0.25 before and 0.25 after make the tick of 0.5. The long step of 2.5
    // also gave one tick, not two.
    scene->schedule("clock", 0.5F, [](float) { FAIL(); });
    stage.step(0.25F);
    EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(1e-4F), {1.0F, 2.5F, 0.5F}));
    EXPECT_GE(ticks.front(), 1);
}

TEST_F(Timers, MayReplaceThemselvesAndEndWithTheirNode) {
    const auto node = scene->addChild(makeRef<Node>())->addChild(makeRef<Node>());
    node->schedule("tick", 0, [&, word = std::string("first")](float) {
        node->unschedule("tick");
        node->schedule("tick", 0, [&](float) { events.push_back("second"); });
        // Reads its own captured word after its timer has been replaced, so the running callback
        // must live until it returns.
        events.push_back(word);
    });
    play(2);
    const Ref<Node> parent = node->getParent();
    // Taking the parent out ends the timers of its children too, and putting it back does not
    // revive them.
    parent->removeFromParent();
    scene->addChild(parent);
    play(2);
    EXPECT_EQ(takeEvents(), (Events{"first", "second"}));
}

}  // namespace
}  // namespace tovin::test
