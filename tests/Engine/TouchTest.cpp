/*
 * Checks which node receives a touch, the back key or the wheel, and in what order nodes hear of
 * it. Probes record what reaches them as lines such as "panel began". The add helper places a
 * probe and clears the lines, then a test drives the stage and compares what was recorded since.
 */
#include "tests/Fixtures/StageTest.h"

namespace tovin::test {
namespace {

class TouchOrder : public StageTest {
protected:
    Ref<Probe> add(Node& parent, const std::string& name, Rect box, TouchMode mode = TouchMode::Single) {
        auto node = parent.addChild(probe(name));
        node->setPosition(box.origin());
        node->setContentSize(box.size());
        node->setTouchMode(mode);
        // Cleared last, so that nothing recorded during the set-up counts as an answer to a touch.
        events.clear();
        return node;
    }
    // The first thing that happens on a tap there.
    std::string tap(Point location) {
        events.clear();
        stage.beginTouch(0, location);
        stage.endTouch(0, location);
        // front() on an empty list is undefined, so a tap that nobody claims gives an empty text.
        return events.empty() ? "" : takeEvents().front();
    }
};

TEST_F(TouchOrder, TheTopmostClaimantWins) {
    // Added first, yet its z-order lifts it above the panel: (20, 20) goes to "raised", while (70,
    // 70) lies outside its box and goes to the panel.
    add(*scene, "raised", {0, 0, 50, 50})->setZOrder(1);
    add(*scene, "map", {}, TouchMode::Multi);
    const auto panel = add(*scene, "panel", {0, 0, 100, 100});
    // Lies wholly outside its parent's box. The panel does not clip, so (220, 20) still reaches
    // it.
    add(*panel, "outlier", {200, 0, 50, 50});
    const auto list = add(*scene, "list", {300, 0, 100, 100});
    list->setClipping(true);
    // The row spans y from 80 to 140, but the clipping list ends at 100: (350, 90) hits the row
    // and (350, 120) falls through to the map.
    add(*list, "row", {0, 80, 100, 60});
    const auto hidden = add(*scene, "hidden", {500, 0, 100, 100});
    add(*hidden, "child of hidden", {0, 0, 100, 100});
    // Hiding the parent takes its visible child out of reach too, so (550, 50) goes to the map.
    hidden->setVisible(false);
    add(stage.getOverlay(), "overlay", {0, 0, 10, 10});

    const std::pair<Point, const char*> cases[] = {
        {{5, 5}, "overlay began"},    {{20, 20}, "raised began"}, {{70, 70}, "panel began"},
        {{220, 20}, "outlier began"}, {{350, 90}, "row began"},   {{350, 20}, "list began"},
        {{350, 120}, "map began 1"},  {{550, 50}, "map began 1"},
    };
    for (const auto& [location, first] : cases) EXPECT_EQ(tap(location), first);
}

TEST_F(TouchOrder, ADialogBlocksWhatIsBeneathItAndNoneOfItsOwnControls) {
    add(*scene, "map", {}, TouchMode::Multi)->setBackKeyEnabled(true);
    add(*scene, "beneath", {0, 0, 100, 100});
    const auto dialog = add(*scene, "dialog", {0, 0, 960, 640});
    dialog->setBackKeyEnabled(true);
    // A z-order of -1 places it behind its siblings, not behind its parent, so it still comes
    // before the dialog.
    add(*dialog, "own", {200, 0, 50, 50})->setZOrder(-1);
    EXPECT_EQ(tap({50, 50}), "dialog began");
    EXPECT_EQ(tap({220, 20}), "own began");
    stage.pressBackKey();
    EXPECT_EQ(takeEvents(), Events{"dialog back"});
}

TEST_F(TouchOrder, ARestartedTouchEndsForItsHolderAndGoesToTheNewClaimant) {
    // When restarted in "moved", the shop holds the touch and is told that it ended; the field
    // gets no move, as that one went to the shop. When restarted in "began", the shop hears no
    // end, and the field gets the move too.
    const std::pair<const char*, Events> cases[] = {
        {"moved", {"shop began", "shop moved", "shop ended", "field began", "field ended"}},
        {"began", {"shop began", "field began", "field moved", "field ended"}},
    };
    for (const auto& [moment, expected] : cases) {
        freshScene();
        const auto field = add(*scene, "field", {0, 0, 100, 100});
        const auto shop = add(*scene, "shop", {0, 0, 100, 100});
        shop->on[moment] = [&] {
            // Hidden before the restart, since otherwise the shop would still be the topmost
            // claimant.
            shop->setVisible(false);
            stage.restartTouch(*shop->touches.front());
        };
        stage.beginTouch(0, {5, 5});
        stage.moveTouch(0, {9, 9});
        stage.endTouch(0, {9, 9});
        // The finger is up, so there is nothing to restart.
        stage.restartTouch(*shop->touches.front());
        EXPECT_EQ(takeEvents(), expected);
        EXPECT_EQ(field->touches, shop->touches);
    }
}

TEST_F(TouchOrder, AnUnusedTurnOfTheWheelPinchesAboutThePointer) {
    const auto map = add(*scene, "map", {}, TouchMode::Multi);
    // One notch each way, and a huge turn that must still keep its centre.
    for (const float notches : {1.0F, -1.0F, 1000.0F}) {
        stage.turnWheel({400, 300}, notches);
        // The inner parentheses keep the macro from splitting the list at its commas. The
        // assertion also guards the two touches read next.
        ASSERT_EQ(takeEvents(), (Events{"map began 2", "map moved 2", "map ended 2"}));
        const Touch& one = *map->touches[0];
        const Touch& other = *map->touches[1];
        const float spread = one.getLocation().distanceTo(other.getLocation());
        // The distance between the two touches grows exactly when the wheel turns forward.
        EXPECT_EQ(spread > one.getStartLocation().distanceTo(other.getStartLocation()), notches > 0);
        EXPECT_NEAR(lerp(one.getLocation(), other.getLocation(), 0.5F).distanceTo({400, 300}), 0, 0.01F);
    }
}

}  // namespace
}  // namespace tovin::test
