/*
 * Puts custom controls through scripted taps, drags and waits, then checks the state they are left
 * in. Cells is data source and delegate of a grid at once, so a tap on a cell comes back as an
 * index in its touched list. Controls that need input or time are put on the fixture's scene
 * first, because the driver acts on what is on the stage.
 */
#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/KVGridView.h"
#include "CustomControl/QNChatBox.h"
#include "CustomControl/QNControlSlider.h"
#include "CustomControl/SlidingMenuGrid.h"
#include "tests/Screen/ScreenTest.h"

namespace tovin::test {
namespace {

using Widgets = ScreenTest;

struct Cells : RefCounted, TableViewDataSource, TableViewDelegate {
    Cells(int count, Size size) : count(count), size(size) {}
    int numberOfCells(TableView& /*table*/) override { return count; }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return size; }
    Ref<TableViewCell> cellAtIndex(TableView& /*table*/, int /*index*/) override { return makeRef<TableViewCell>(); }
    void tableCellTouched(TableView& /*table*/, TableViewCell& cell) override { touched.push_back(cell.getIdx()); }

    int count;
    Size size;
    std::vector<int> touched;
};

TEST_F(Widgets, GridCentresItsCellsInColumnsAndTellsATapFromADrag) {
    const auto cells = makeRef<Cells>(7, Size{200, 100});
    const auto grid = scene->addChild(KVGridView::create(cells, {650, 200}));
    grid->setDelegate(cells);
    grid->reloadData();
    EXPECT_EQ(grid->getContainerSize(), (Size{650, 300}));
    // Three columns of 200 leave 50 of the 650 points over, 25 on either side. Cell 4 is the
    // second of the second row, so it starts at 25 + 200 = 225, and at 100 counted from the bottom
    // of three rows.
    EXPECT_LT(grid->getCell(4)->getPosition().distanceTo({225, 100}), 0.01F);

    driver.tap(Point{325, 50});
    // The content is 300 high in a view of 200, so this drag of 170 pulls past the 100 it can
    // scroll, and the second after it lets the grid settle. The last row then holds cell 6 alone:
    // the tap at 100 hits it, the one at 325 hits an empty place and adds nothing.
    driver.drag({325, 20}, {325, 190});
    driver.sleep(1);
    driver.tap(Point{100, 50});
    driver.tap(Point{325, 50});
    EXPECT_EQ(cells->touched, (std::vector{4, 6}));
}

TEST_F(Widgets, GridShowsEveryCellInViewWhateverTheirSize) {
    // A cell 900 wide does not fit even once into 650, yet the grid must still give it a column;
    // three of them stack to 150 of the 200 points.
    for (const Size size : {Size{900, 50}, Size{100, 50}}) {
        for (const auto direction : {ScrollDirection::Vertical, ScrollDirection::Horizontal}) {
            const auto cells = makeRef<Cells>(3, size);
            const auto grid = KVGridView::create(cells, {650, 200});
            grid->setDirection(direction);
            grid->reloadData();
            for (int index = 0; index < cells->count; ++index) EXPECT_TRUE(grid->getCell(index)) << size.width;
        }
    }
}

TEST_F(Widgets, CheckBoxTogglesOnlyWhenReleasedInsideAndIsStoredOnlyWhenSaved) {
    const auto box = scene->add(ui::checkBox("UI/sound.png", "UI/sound_tap.png", "key").at(100, 100));
    driver.drag({120, 120}, {500, 500});
    EXPECT_TRUE(box->getIsChecked());
    driver.tap(Point{120, 120});
    EXPECT_FALSE(box->getIsChecked());
    // The fallback is true, so this holds while no false is stored; after saveValue only a stored
    // false can give false.
    EXPECT_TRUE(UserDefault::getBool("key", true));
    box->saveValue();
    EXPECT_FALSE(UserDefault::getBool("key", true));
}

TEST_F(Widgets, BarShowsNothingForNoNumberAndHidesWhenItsTimeIsUp) {
    const auto bar = scene->addChild(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png"));
    bar->setValue(std::nanf(""));
    EXPECT_EQ(bar->getProgressSprite()->getContentSize().width, 0);
    bar->setTimer(3);
    // Half of the 3 seconds is over here; the next wait ends at 1.5 + 1.7 = 3.2, past the end.
    driver.sleep(1.5F);
    EXPECT_NEAR(bar->getPercent(), 0.5, 0.05);
    driver.sleep(1.7F);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(Widgets, SliderStopsAtTheAllowedValueAndReportsTheRelease) {
    int releases = 0;
    const auto slider =
        scene->add(ui::place(QNControlSlider::create("UI/expBar.png", "UI/expBarmeter.png", "UI/ken.png"))
                       .at(ui::kCenter)
                       .onTap([&] { ++releases; }));
    slider->setMaximumValue(10);
    slider->setMaximumAllowedValue(6);
    driver.drag(ui::kCenter, {900, 0});
    EXPECT_NEAR(slider->getValue(), 6, 0.001);
    EXPECT_EQ(releases, 1);
    // A minimum equal to the maximum of 10 would leave an empty range, so the maximum moves up to
    // 10 + 1.
    slider->setMinimumValue(10);
    EXPECT_EQ(slider->getMaximumValue(), 11);
}

TEST_F(Widgets, SlidingGridTurnsPagesAndActivatesItems) {
    int chosen = -1;
    SlidingMenuGrid::Items items;
    for (int index = 0; index < 13; ++index) {
        items.emplace_back(
            makeRef<MenuItemSprite>(Sprite::create("UI/ken.png"), nullptr, [&, index] { chosen = index; }));
    }
    // Six items to a page give the pages 0 to 5, 6 to 11 and 12. The fifth item of the second page
    // is therefore 10, and page 9 is cut back to the last one, two page widths of 960 to the left.
    const auto grid = scene->addChild(SlidingMenuGrid::menuWithArray(items, 3, 2, {100, 100}, {100, 100}));
    driver.drag({800, 100}, {500, 100});
    driver.sleep(1);
    driver.tap(Point{200, 440});
    EXPECT_EQ(chosen, 10);
    grid->gotoPage(9, false);
    EXPECT_EQ(grid->getPosition(), (Point{-1920, 0}));
}

TEST_F(Widgets, OnlyAWholeCodeIsAnEmoticon) {
    const auto bubble = scene->add(ui::place(QNChatBox::create()).at(ui::kCenter));
    bubble->show(":))");
    EXPECT_TRUE(shows("emoticon/16.png"));
    driver.sleep(3);
    bubble->show(":) hello");
    driver.sleep(3);
    EXPECT_TRUE(driver.find(Target::text(":) hello")));
    EXPECT_FALSE(shows("emoticon/"));
    // The text was still up 3 seconds after the second show, and 4.1 seconds after it the bubble
    // must be gone.
    driver.sleep(1.1F);
    EXPECT_FALSE(bubble->isVisible());
}

}  // namespace
}  // namespace tovin::test
