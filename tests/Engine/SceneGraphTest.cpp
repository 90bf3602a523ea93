#include <gtest/gtest.h>

#include "Engine/Scene/Stage.h"

namespace tovin {
namespace {

using Notes = std::vector<std::string>;

// Notes what happens to it, and claims the touches inside its box.
struct Probe : Scene {
    Probe(Notes& notes, std::string name) : notes(notes), name(std::move(name)) {}

    void onEnter() override {
        Node::onEnter();
        note("enters");
        if (whenEntering) whenEntering();
    }
    bool onTouchBegan(Touch& touch) override { return containsWorldPoint(touch.getLocation()); }
    void onTouchEnded(Touch& /*touch*/) override {
        if (whenTapped) whenTapped();
        note("tapped");
    }
    void onTouchesMoved(const Touches& touches) override { note(std::to_string(touches.size()) + " moved"); }
    void onTouchesEnded(const Touches& touches) override { note(std::to_string(touches.size()) + " lifted"); }
    void note(const std::string& event) { notes.push_back(name + " " + event); }

    Notes& notes;
    std::string name;
    std::function<void()> whenEntering;
    std::function<void()> whenTapped;
};

class SceneGraph : public testing::Test {
protected:
    SceneGraph() {
        stage.replaceScene(scene);
        stage.step(0);
    }
    ~SceneGraph() override { stage.shutdown(); }

    Ref<Probe> probe(const std::string& name, Rect box = {}, TouchMode mode = TouchMode::Single) {
        auto node = makeRef<Probe>(notes, name);
        node->setPosition(box.origin());
        node->setContentSize(box.size());
        node->setTouchMode(mode);
        return node;
    }
    Notes tap(Point location) {
        notes.clear();
        stage.beginTouch(0, location);
        stage.endTouch(0, location);
        return notes;
    }
    void run(float seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) stage.step(1.0F / 60);
    }

    Stage& stage = *Stage::getInstance();
    Ref<Scene> scene = makeRef<Scene>();
    Notes notes;
};

TEST_F(SceneGraph, ChildAddedDuringItsParentsEntryEntersOnce) {
    const auto parent = probe("parent");
    parent->addChild(probe("first"))->whenEntering = [&] { parent->addChild(probe("sibling")); };
    parent->whenEntering = [&] { parent->addChild(probe("late")); };
    scene->addChild(parent);
    EXPECT_EQ(notes, (Notes{"first enters", "sibling enters", "parent enters", "late enters"}));
}

TEST_F(SceneGraph, OnlyTheLastSceneOfAFrameEntersAndOnlyOnTheNext) {
    stage.replaceScene(probe("skipped"));
    stage.replaceScene(probe("last"));
    EXPECT_EQ(stage.getRunningScene(), scene.get());
    stage.step(0);
    EXPECT_EQ(notes, Notes{"last enters"});
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(SceneGraph, NodeMayRemoveItsParentInsideAnyCallback) {
    const std::function<void(Probe&, std::function<void()>)> ways[] = {
        [](Probe& node, auto leave) { node.whenTapped = leave; },
        [](Probe& node, auto leave) { node.runAction(act::sequence(act::call(leave), act::call([] { FAIL(); }))); },
        [](Probe& node, auto leave) { node.schedule("tick", 0, [leave](float) { leave(); }); },
    };
    for (const auto& arrange : ways) {
        Node* parent = scene->addChild(makeRef<Node>()).get();
        const WeakRef<Probe> child = parent->addChild(probe("child", {0, 0, 10, 10}));
        arrange(*child.get(), [parent] {
            parent->removeFromParent();
            EXPECT_EQ(parent->getChildren().size(), 1U);
        });
        run(0.1F);
        tap({5, 5});
        EXPECT_FALSE(child);
    }
}

TEST_F(SceneGraph, TouchGoesToTheTopmostClaimantThatIsInSight) {
    scene->addChild(probe("map", {}, TouchMode::Multi));
    const auto list = scene->addChild(probe("list", {0, 0, 100, 100}));
    list->setClipping(true);
    list->addChild(probe("row", {0, 50, 100, 100}));
    const auto dialog = scene->addChild(probe("dialog", {0, 0, 960, 640}), 10);
    dialog->addChild(probe("ok", {-50, 0, 100, 20}), -1);

    EXPECT_EQ(tap({20, 60}), Notes{"dialog tapped"});
    EXPECT_EQ(tap({-10, 10}), Notes{"ok tapped"});
    dialog->setVisible(false);
    EXPECT_EQ(tap({20, 10}), Notes{"list tapped"});
    EXPECT_EQ(tap({20, 60}), Notes{"row tapped"});
    EXPECT_EQ(tap({20, 120}), Notes{"map 1 lifted"});

    notes.clear();
    stage.turnWheel({500, 300}, 1);
    EXPECT_EQ(notes, (Notes{"map 2 moved", "map 2 lifted"}));
}

TEST_F(SceneGraph, TimerReportsTheRealTimeAndSchedulingAgainOnlyChangesItsInterval) {
    std::vector<float> ticks;
    scene->schedule("tick", 0.5F, [&](float dt) { ticks.push_back(dt); });
    stage.step(0.4F);
    stage.step(0.4F);
    stage.step(0.25F);
    scene->schedule("tick", 1, [](float) { FAIL(); });
    stage.step(0.5F);
    stage.step(0.25F);
    EXPECT_EQ(ticks, (std::vector{0.8F, 1.0F}));
}

TEST_F(SceneGraph, ActionsCarryLeftOverTimeOnAndEndExactly) {
    const auto node = scene->addChild(makeRef<Node>());
    node->setRotation(350);
    node->runAction(act::sequence(act::moveTo(0, {10, 0}), act::repeat(act::moveBy(1, {10, 0}), 2),
                                  act::parallel(act::scaleTo(1, 2, -1), act::rotateTo(0.5F, 10), act::fadeTo(1, 55))),
                    7);
    stage.step(1.5F);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    stage.step(1.5F);
    EXPECT_EQ(std::tuple(node->getScaleY(), node->getRotation(), node->getOpacity()), std::tuple(-1, 370, 55));
    EXPECT_FALSE(node->hasAction(7));

    node->runAction(act::cardinalSplineTo(1, {{0, 0}, {50, 80}, {100, 0}}, 0));
    stage.step(0.5F);
    EXPECT_EQ(node->getPosition(), (Point{50, 80}));
}

TEST_F(SceneGraph, EndlessActionOfNoDurationRunsOnceAFrame) {
    int calls = 0;
    scene->runAction(act::forever(act::call([&] { ++calls; })));
    run(1);
    EXPECT_EQ(calls, 60);
}

}  // namespace
}  // namespace tovin
