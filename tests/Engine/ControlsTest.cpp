/*
 * Touches, types and turns the wheel on the shared stage, and checks what controls tell their
 * handlers and delegates. One screen serves as data source and as delegate for the list and the
 * edit box, and writes each call into one list, so the order of calls can be compared too.
 * Gestures pass through the stage frame by frame, because flings and bounces depend on the time
 * between moves. The stage outlives each test, so the fixture shuts it down at the end.
 */
#include <gmock/gmock.h>

#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/TableView.h"
#include "Engine/Scene/Stage.h"

namespace tovin {
namespace {

using testing::ElementsAre;

// Rows of 300 by 50 with a button on their last 100, and an ear for a list and an edit box.
struct Screen : Scene, TableViewDataSource, TableViewDelegate, EditBoxDelegate {
    int numberOfCells(TableView& /*table*/) override { return rows; }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {300, 50}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int /*index*/) override {
        // Takes a spare cell before making a new one, so cellsMade tells how well the list reuses
        // them.
        if (auto cell = table.dequeueCell()) return cell;
        ++cellsMade;
        auto cell = makeRef<TableViewCell>();
        const auto button = cell->addChild(makeRef<Button>(""));
        button->setContentSize({100, 50});
        button->setPosition({250, 25});
        // The row is captured as a bare pointer, because the button belongs to the cell and a
        // counted reference would keep both alive for ever. Its index is read at the tap, since a
        // reused cell changes rows.
        button->addHandler(ControlEvent::TouchUpInside, [this, row = cell.get()] { note("button", row->getIdx()); });
        return cell;
    }
    void tableCellTouched(TableView& /*table*/, TableViewCell& cell) override { note("row", cell.getIdx()); }
    void editBoxEditingDidEnd(EditBox& /*box*/) override { heard.emplace_back("end"); }
    void editBoxReturn(EditBox& /*box*/) override { heard.emplace_back("return"); }
    void note(const std::string& what, int index) { heard.push_back(what + " " + std::to_string(index)); }

    int rows = 100;
    int cellsMade = 0;
    std::vector<std::string> heard;
};

class Controls : public testing::Test {
protected:
    Controls() {
        stage.replaceScene(screen);
        frames(1);
    }
    ~Controls() override { stage.shutdown(); }

    void frames(int count) {
        while (count-- > 0) stage.step(1 / 60.0f);
    }
    // Moves in ten steps, a frame for each. Resting frames hold the finger still before it lifts,
    // so that the list is not flung on.
    void swipe(Point from, Point to, int restingFrames = 0) {
        stage.beginTouch(0, from);
        for (int step = 1; step <= 10; ++step) {
            stage.moveTouch(0, lerp(from, to, static_cast<float>(step) / 10));
            frames(1);
        }
        frames(restingFrames);
        stage.endTouch(0, to);
    }
    // A swipe that goes nowhere: the finger stays down for ten frames.
    void tap(Point at) { swipe(at, at); }

    Ref<TableView> addTable() {
        auto table = screen->addChild(makeRef<TableView>(screen, Size{300, 200}));
        table->setDelegate(screen);
        table->reloadData();
        return table;
    }
    Ref<EditBox> addEditBox() {
        auto box = screen->addChild(makeRef<EditBox>(Size{200, 40}, ""));
        box->setPosition({500, 300});
        box->setDelegate(screen);
        return box;
    }

    Stage& stage = *Stage::getInstance();
    Ref<Screen> screen = makeRef<Screen>();
};

TEST_F(Controls, ButtonTellsWhereTheFingerLifted) {
    const auto button = screen->addChild(makeRef<Button>(""));
    button->setContentSize({100, 40});
    button->setPosition({200, 200});
    std::vector<int> events;
    for (const auto event : {ControlEvent::TouchDown, ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside}) {
        button->addHandler(event, [&events, event] { events.push_back(static_cast<int>(event)); });
    }
    // The button spans 150 to 250 by 180 to 220. The first tap is just inside it and gives 1 and
    // 32; the swipe lifts outside and gives 1 and 64; the tap at 145 misses, and the disabled
    // button stays silent.
    tap({155, 185});
    swipe({200, 200}, {400, 200});
    tap({145, 200});
    button->setEnabled(false);
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre(1, 32, 1, 64));
}

TEST_F(Controls, MenuActivatesTheItemUnderTheLiftedFinger) {
    const auto menu = screen->addChild(makeRef<Menu>());
    for (const int index : {1, 2, 3}) {
        const auto item = menu->addChild(makeRef<MenuItem>([this, index] { screen->note("item", index); }));
        item->setContentSize({80, 80});
        item->setPosition({100.0f * static_cast<float>(index), 100});
        item->setEnabled(index != 3);
    }
    // Starts on item 1 and lifts on item 2, which alone is activated. The second swipe lifts on
    // item 3, which is disabled.
    swipe({100, 100}, {200, 100});
    swipe({100, 100}, {300, 100});
    EXPECT_THAT(screen->heard, ElementsAre("item 2"));
}

TEST_F(Controls, ListTellsTapsFromDragsEvenOnARowsButton) {
    const auto table = addTable();
    // Rows fill the list from its top at 200 downwards, so y 175 is row 0 and y 125 is row 1,
    // where x 250 hits the button. The tap at 210 is above the list.
    tap({50, 175});
    tap({250, 125});
    tap({250, 210});
    const float top = table->getContentOffset().y;
    swipe({50, 25}, {50, 175}, 30);
    // Runs 400 in steps of 40 and leaves the list on the way, but the list holds the touch and
    // keeps following.
    swipe({250, 175}, {250, 575}, 30);
    frames(60);
    EXPECT_THAT(screen->heard, ElementsAre("row 0", "button 1"));
    // The step in which the list takes the touch over from the button is not scrolled.
    EXPECT_NEAR(table->getContentOffset().y - top, 150 + 360, 1);
}

TEST_F(Controls, ListFlingsBouncesBackAndReusesItsCells) {
    const auto table = addTable();
    // The list opens at its lowest offset: 200 - 100 * 50 = -4800.
    const float top = table->minContainerOffset().y;
    swipe({50, 190}, {50, 10});
    // Pulled past its top, the list gives way, then comes back to exactly where it was.
    EXPECT_LT(table->getContentOffset().y, top);
    frames(120);
    EXPECT_EQ(table->getContentOffset().y, top);

    swipe({50, 10}, {50, 190});
    frames(180);
    // The finger moved 180; the rest is the fling.
    EXPECT_GT(table->getContentOffset().y - top, 400);

    stage.turnWheel({50, 100}, -1000);
    frames(30);
    // However far the wheel turns, the offset stops at 0, the last row.
    EXPECT_EQ(table->getContentOffset().y, 0);
    EXPECT_NE(table->getCell(99), nullptr);
    // A view 200 high shows parts of five rows at most, so six cells do for a hundred rows.
    EXPECT_LE(screen->cellsMade, 6);

    screen->rows = 2;
    table->reloadData();
    // Two rows are shorter than the view, and they still hang from its top.
    EXPECT_EQ(table->getCell(0)->getWorldBox().y, 150);
    EXPECT_EQ(table->getContainer().getChildren().size(), 2U);
}

TEST_F(Controls, EditBoxCountsCharactersAndRefusesJunk) {
    const auto box = addEditBox();
    box->setMaxLength(5);
    tap({500, 300});
    // The line break and the broken byte are dropped, and the limit counts characters, not bytes:
    // five fit, so "more" is cut off.
    stage.typeText("Ng\n\xffự马🐎more");
    EXPECT_EQ(box->getText(), "Ngự马🐎");
    // Left and Backspace take the fourth character, Home and Delete the first, and two steps right
    // put the cursor before the horse.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right, Key::Right})
        stage.pressKey(key);
    // Text still being composed is not yet part of the box's text.
    stage.getTextInput()->onComposition("a");
    EXPECT_EQ(box->getText(), "gự🐎");
    box->setInputMode(InputMode::Numeric);
    stage.typeText("x7");
    EXPECT_EQ(box->getText(), "gự7🐎");
}

TEST_F(Controls, EditBoxGivesTheKeyboardBack) {
    const auto box = addEditBox();
    const std::function<void()> endings[] = {[&] { stage.pressKey(Key::Return); },
                                             [&] {
                                                 tap({50, 500});
                                             },
                                             [&] { stage.pressBackKey(); }, [&] { box->removeFromParent(); }};
    for (const auto& end : endings) {
        box->openKeyboard();
        end();
        EXPECT_FALSE(box->isEditing());
        EXPECT_EQ(stage.getTextInput(), nullptr);
        EXPECT_TRUE(stage.getOverlay().getChildren().empty());
    }
    // Return tells "end" and then "return", the tap elsewhere and the back key "end" each, and the
    // removal nothing.
    EXPECT_THAT(screen->heard, ElementsAre("end", "return", "end", "end"));
}

// Joins the texts of a node and all beneath it, so an extra text anywhere breaks an exact match.
std::string textIn(const Node& node) {
    std::string text = node.shownText();
    for (const auto& child : node.getChildren()) text += textIn(*child);
    return text;
}

TEST_F(Controls, HiddenEditBoxShowsItsMaskedLineInABar) {
    const auto box = addEditBox();
    box->setInputFlag(InputFlag::Password);
    box->setVisible(false);
    box->openKeyboard();
    stage.typeText("mật");
    EXPECT_EQ(textIn(stage.getOverlay()), "•••");
    EXPECT_EQ(textIn(*box), "•••");
}

}  // namespace
}  // namespace tovin
