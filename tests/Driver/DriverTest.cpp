/*
 * Drives a live stage through scripts, as a person at the screen would, and checks what the
 * widgets felt. A line of text goes through Script to Driver, which finds the widget, touches it
 * and steps the stage; buttons made by the fixture write their titles into a shared list of taps.
 * A step that cannot be done ends in a DriveFailure, whose text the tests read. The script keeps
 * working on the fixture's driver and output stream, so both are declared before it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "Engine/Base/Log.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Controls/ScrollView.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Script.h"

namespace tovin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing but a type name of its own, by which scripts wait for the scene and failures print
// it.
class FairScene : public Scene {};

// Takes every touch offered to it, wherever it lands, and so shields what lies beneath it.
class Curtain : public Layer {
public:
    Curtain() { setTouchMode(TouchMode::Single); }
    bool onTouchBegan(Touch& /*touch*/) override { return true; }
};

class DriverTest : public testing::Test {
protected:
    // The body runs once all members are built, so the scene is ready although it is declared
    // after the driver and the script.
    DriverTest() { Stage::getInstance()->replaceScene(scene); }

    Ref<Button> addButton(Node& parent, const std::string& title, Point position) {
        auto button = parent.addChild(makeRef<Button>(""));
        button->setContentSize({120, 50});
        button->setPosition(position);
        button->setTitle(title);
        button->addHandler(ControlEvent::TouchUpInside, [this, title] { taps.push_back(title); });
        return button;
    }

    // An empty result means that the script ran through, so a test looking for words in the
    // failure also fails when nothing went wrong.
    std::string failureOf(const std::string& text) {
        try {
            script.run(text);
        } catch (const DriveFailure& failure) {
            return failure.what();
        }
        return "";
    }

    Driver driver{{.patience = 2}};
    std::ostringstream out;
    Script script{driver, out};
    Ref<Scene> scene = makeRef<FairScene>();
    std::vector<std::string> taps;
};

// A whole text wins over a part: "Play" taps the first button although "Play again" holds the word
// too. The text found for a key may have a placeholder, so "Win %d coins now" matches the button
// that says 50. The caption lies over the untitled button, whose empty title is the fourth tap.
TEST_F(DriverTest, FindsWholeTextsFirstThenPartsAndKeys) {
    addButton(*scene, "Play", {100, 100});
    addButton(*scene, "Play again", {300, 100});
    addButton(*scene, "Win 50 coins now", {500, 100});
    addButton(*scene, "", {700, 100});
    scene->addChild(makeRef<Label>("Loose caption", "sans-serif", 20))->setPosition({700, 100});
    driver.setKeyLookup([](const std::string& key) { return key == "win" ? "Win %d coins now" : ""; });

    script.run(R"(wait scene FairScene  # a comment
                  tap text "Play"
                  tap "again"
                  tap key "win"
                  tap "Loose caption"
                  tap 100 100)");
    EXPECT_THAT(taps, ElementsAre("Play", "Play again", "Win 50 coins now", "", "Play"));
}

TEST_F(DriverTest, WidgetOutOfReachFailsWithTheTree) {
    addButton(*scene, "Hidden", {100, 100})->setVisible(false);
    addButton(*scene, "Disabled", {300, 100})->setEnabled(false);
    // Buttons are placed by their middle, so this one spans -360 to -240, left of the screen.
    addButton(*scene, "Outside", {-300, 100});
    // Lies at 500 inside a view 50 wide, so the scroll view cuts it off.
    addButton(scene->addChild(makeRef<ScrollView>(Size{50, 50}))->getContainer(), "Clipped", {500, 100});
    for (const std::string title : {"Hidden", "Disabled", "Outside", "Clipped"}) {
        EXPECT_THAT(failureOf("tap " + title), HasSubstr("FairScene [0,0 960x640]")) << title;
    }

    addButton(*scene, "Covered", {700, 100});
    const auto curtain = scene->addChild(makeRef<Curtain>());
    EXPECT_THAT(failureOf("tap Covered"), HasSubstr("went to Curtain"));
    EXPECT_THAT(taps, ElementsAre());

    // The curtain goes after a delay of 1, within the driver's patience of 2, so the tap keeps
    // trying until the button can be reached.
    curtain->runAction(act::sequence(act::delay(1), act::removeSelf()));
    script.run("wait node Curtain\ntap Covered\nwait gone node Curtain");
    EXPECT_THAT(taps, ElementsAre("Covered"));
}

TEST_F(DriverTest, TypesDragsDumpsAndShoots) {
    const auto box = scene->addChild(makeRef<EditBox>(Size{200, 40}, ""));
    box->setPosition({700, 500});
    const auto list = scene->addChild(makeRef<ScrollView>(Size{200, 200}));
    list->setContainerSize({200, 1000});
    const TempFolder folder;

    // Within quotes a # starts no comment and \" stands for a quote mark. The backspace takes the
    // exclamation mark away, and return ends the editing.
    script.run(R"(tap node EditBox
                  type "Lan \"#1\"!"
                  key backspace
                  key return
                  drag 100 180 100 30
                  wheel 100 100 1
                  sleep 1
                  dump
                  shot )" +
               (folder.path() / "a.png").string());
    EXPECT_EQ(box->getText(), "Lan \"#1\"");
    EXPECT_FALSE(box->isEditing());
    // The drag covers 150, from 180 down to 30, so an offset near -220 has to hold the wheel's
    // turn as well.
    EXPECT_NEAR(list->getContentOffset().y, -220, 12);
    // The dump gives the lower left corner: 700 - 100 and 500 - 20.
    EXPECT_THAT(out.str(), HasSubstr("\n  EditBox [600,480 200x40]"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "a.png"));
}

TEST_F(DriverTest, BadLineStopsTheScriptBeforeItStarts) {
    int marks = 0;
    // A step has two halves: the outer function reads the words of its line, and the one it
    // returns does the work. The count stays 0 through the bad scripts because every line is read
    // before the first is run.
    script.addStep("mark", [&](Words&) { return [&] { ++marks; }; });
    for (const std::string line : {"jump", "tap 4", "sleep soon", "type \"open", "back now", "key escape", "wait"}) {
        EXPECT_THAT(failureOf("mark\n" + line), HasSubstr("line 2")) << line;
    }
    script.run("mark");
    EXPECT_EQ(marks, 1);
}

TEST_F(DriverTest, StepsTheClockAndFailsOnMissingContent) {
    int polls = 0;
    driver.setFrameHook([&] { ++polls; });
    driver.sleep(2);
    // Two seconds at sixty frames each call the hook 120 times.
    EXPECT_EQ(polls, 120);

    Log::reportMissing("UI/lost.png");
    // Content reported missing fails the next step, even one that does not touch it.
    EXPECT_THAT(failureOf("sleep 1"), HasSubstr("UI/lost.png"));
}

}  // namespace
}  // namespace tovin
