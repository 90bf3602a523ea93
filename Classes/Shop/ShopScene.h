// The shop: horses in five classes by level, and board backgrounds, bought with KEN.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/KVGridView.h"
#include "Screen/MainLayer.h"
#include "Screen/MainScene.h"
#include "Shop/ShopCatalogue.h"

namespace tovin {

// The scene answers the back key itself but drops received events; ShopLayer has its own handler
// for them.
class ShopScene final : public MainScene {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    void keyBackClicked() override;
};

// One layer is data source and delegate for its grids, so the table callbacks are passed the table
// that is asking.
class ShopLayer final : public MainLayer, public TableViewDataSource, public TableViewDelegate {
public:
    // Sizes both classLists_ and classBoxes_. The five class tab handlers pass the literals 0 to
    // 4, so a change here needs a matching change there.
    static constexpr int kClasses = 5;

    ~ShopLayer() override;
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    // The class of a horse by its breed's level, from 0 to 4.
    static int classOf(int level);
    void sortHorse();
    int getSelectedClass() const { return selectedClass_; }

    void tabHorseTouchUpInsideAction();
    void tabItemTouchUpInsideAction();
    void tabDecoTouchUpInsideAction();
    void tabHorse0TouchUpInsideAction() { selectClass(0); }
    void tabHorse1TouchUpInsideAction() { selectClass(1); }
    void tabHorse2TouchUpInsideAction() { selectClass(2); }
    void tabHorse3TouchUpInsideAction() { selectClass(3); }
    void tabHorse4TouchUpInsideAction() { selectClass(4); }
    void buyTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void inventTouchUpInsideAction();
    void playTouchUpInsideAction();
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    // Reads gridHeight_, which starts at 0, so the height has to be set before a grid asks for its
    // cells. A grid 400 high gets cells 320 high.
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {cellWidth_, gridHeight_ * 0.8F}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    // Three values, as many as grids_ and tabs_ have entries; a new tab means enlarging both
    // arrays.
    enum Tab { kHorseTab, kItemTab, kBackgroundTab };

    void addBackdrop();
    void addTabs();
    void addInformation();
    void addGrids();
    void addPlayer();
    void addButtons();
    void addClasses();
    void refillItems();
    void selectClass(int horseClass);
    void selectTab(Tab tab);
    void describeHorse();
    void describeBackground();
    void showKen();

    std::array<std::vector<int>, kClasses> classLists_;
    shop::ItemLists items_;
    std::array<Ref<KVGridView>, 3> grids_;
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
    std::array<Ref<KVControlCheckBox>, kClasses> classBoxes_;
    Ref<Label> descriptionLabel_;
    Ref<Button> buyButton_;
    Ref<Label> kenLabel_;
    Ref<Label> levelLabel_;
    Ref<KVControlProgressBar> experienceBar_;
    // A quarter of nine tenths of the screen's width, so four cells fill a grid that is 90% as
    // wide as the screen.
    float cellWidth_ = ui::kWidth * 0.9F * 0.25F;
    float gridHeight_ = 0;
    // Starts on the last class, 4, not on class 0.
    int selectedClass_ = kClasses - 1;
    int selectedHorseRow_ = 0;
    int selectedBackgroundRow_ = 0;
};

}  // namespace tovin
