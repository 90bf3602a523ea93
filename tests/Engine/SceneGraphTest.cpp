/*
 * Checks when nodes and scenes enter, exit and are freed, above all when a callback changes the
 * tree that is being walked. Probes write their name and the event into a shared list, and a test
 * may hang a handler on an event to add or remove nodes in the middle of it. takeEvents hands over
 * what has gathered since the last call, so each expectation covers just the steps before it.
 * play() advances the stage by frames.
 */
#include "Engine/Base/MainThread.h"
#include "tests/Fixtures/StageTest.h"

namespace tovin::test {
namespace {

using SceneGraph = StageTest;

TEST_F(SceneGraph, EveryNodeEntersOnceEvenWhenAddedDuringAnEntry) {
    const auto parent = probe("parent");
    const auto first = parent->addChild(probe("first"));
    const auto doomed = parent->addChild(probe("doomed"));
    // Added before the parent's children have entered, this one waits for its turn among them.
    parent->on["enter"] = [&] { parent->addChild(probe("early")); };
    first->on["enter"] = [&] {
        // The parent is running by now, so this child enters at once, ahead of early, which stands
        // before it in the list. The exits follow the list, and there early comes first. The
        // doomed node is removed before its turn and neither enters nor exits.
        parent->addChild(probe("late"));
        doomed->removeFromParent();
    };
    EXPECT_EQ(takeEvents(), Events{});
    scene->addChild(parent);
    EXPECT_EQ(takeEvents(), (Events{"parent enter", "first enter", "late enter", "early enter"}));
    parent->removeFromParent();
    EXPECT_EQ(takeEvents(), (Events{"parent exit", "first exit", "early exit", "late exit"}));
}

TEST_F(SceneGraph, ANodeMayRemoveItselfWhileItExits) {
    const auto node = scene->addChild(probe("node"));
    // The second removal comes while the first is still at work, and must not send another exit.
    node->on["exit"] = [&] { node->removeFromParent(); };
    node->removeFromParent();
    EXPECT_EQ(takeEvents(), (Events{"node enter", "node exit"}));
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SceneGraph, ACallbackMayRemoveAnAncestorWhichLivesUntilTheCallIsOver) {
    using Callback = std::function<void()>;
    const std::map<std::string, std::function<void(Probe&, Callback)>> ways{
        {"action", [](Probe& node, Callback remove) { node.runAction(act::call(remove)); }},
        {"timer", [](Probe& node, Callback remove) { node.schedule("tick", 0, [remove](float) { remove(); }); }},
        {"posted task", [](Probe&, Callback remove) { MainThread::post(remove); }},
        {"touch began", [](Probe& node, Callback remove) { node.on["began"] = remove; }},
        {"touch ended", [](Probe& node, Callback remove) { node.on["ended"] = remove; }},
        {"back key", [](Probe& node, Callback remove) { node.on["back"] = remove; }},
    };
    for (const auto& [name, arrange] : ways) {
        SCOPED_TRACE(name);
        // Both are held weakly, so the tree is their only owner and the test does not prolong
        // their lives.
        const WeakRef<Node> dialog = scene->addChild(makeRef<Layer>());
        const WeakRef<Probe> button = dialog->addChild(probe("button"));
        button->setTouchMode(TouchMode::Single);
        button->setBackKeyEnabled(true);
        int survivals = 0;
        arrange(*button.get(), [&] {
            dialog->removeFromParent();
            // Runs just after the removal: both nodes must outlive the callback that is still on
            // the stack. The count also shows that the callback ran once; a timer that fired again
            // would raise it.
            survivals += dialog && button;
        });
        // Every way gets the same frames, touch and key, and only the arranged one reacts. Input
        // that follows the removal must cope with the button being gone.
        play(2);
        stage.beginTouch(0, {5, 5});
        stage.endTouch(0, {5, 5});
        stage.pressBackKey();
        EXPECT_EQ(survivals, 1);
        EXPECT_FALSE(dialog || button);
    }
}

TEST_F(SceneGraph, TheSceneChangesOnTheNextFrameAndTheLastRequestWins) {
    stage.replaceScene(probe("first"));
    play(1);
    // Makes a circle: the scene owns the action, whose closure owns the scene. Leaving the stage
    // has to drop the action for the scene to be freed.
    const WeakRef<Scene> first = stage.getRunningScene();
    // An action that holds its own node must not keep the scene alive.
    first->runAction(act::after(100, [self = Ref<Scene>(first.get())] {}));
    stage.replaceScene(probe("skipped"));
    stage.replaceScene(probe("last"));
    // Two requests have been made, but nothing changes before a frame is played. The skipped scene
    // never enters at all.
    EXPECT_EQ(takeEvents(), Events{"first enter"});
    play(1);
    EXPECT_EQ(takeEvents(), (Events{"first exit", "last enter"}));
    EXPECT_FALSE(first);
}

TEST_F(SceneGraph, InTheBackgroundOnlyPostedTasksRun) {
    scene->runAction(act::call([&] { events.push_back("action"); }));
    MainThread::post([&] { events.push_back("task"); });
    // Both the action and the task are already waiting when the animation stops. The task runs,
    // while the action is kept until the animation starts again.
    stage.stopAnimation();
    play(2);
    EXPECT_EQ(takeEvents(), Events{"task"});
    stage.startAnimation();
    play(1);
    EXPECT_EQ(takeEvents(), Events{"action"});
}

}  // namespace
}  // namespace tovin::test
