// The shop as a popup over the race, so that a player can buy without leaving the table. All horses share one list.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Screen/DialogLayer.h"
#include "Shop/ShopCatalogue.h"

namespace tovin {

// Serves as data source and delegate for its three grids and keeps for them only ids and chosen
// rows; the entries stay with the managers. Its nodes are made in onEnter, and the methods that
// use them do not test for null, so none of those may be called earlier.
class ShopMini final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    ~ShopMini() override;
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    void tabHorseTouchUpInsideAction();
    void tabItemTouchUpInsideAction();
    void tabDecoTouchUpInsideAction();
    void buyTouchUpInsideAction();
    void addKenTouchUpInsideAction();
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {230, 240}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    // The values index grids_ and tabs_, and each grid's tag is its value plus one, so the order
    // here must match addPanel and addTabs.
    enum Tab { kHorseTab, kItemTab, kBackgroundTab };

    void addPanel();
    void addTabs();
    void selectTab(Tab tab);
    void describe();
    void showKen();

    std::vector<int> horseList_;
    shop::ItemLists items_;
    std::array<Ref<KVGridView>, 3> grids_;
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
    Ref<Label> descriptionLabel_;
    Ref<Button> buyButton_;
    Ref<Label> kenLabel_;
    // Rows in horseList_ and items_.backgrounds, not ids.
    int selectedHorseRow_ = 0;
    int selectedBackgroundRow_ = 0;
};

}  // namespace tovin
