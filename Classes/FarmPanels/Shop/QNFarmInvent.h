// The storehouse: everything the player keeps in countable form, how full it is, its upgrade chain, and the switch
// that opens it to helpers or closes it.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "FarmPanels/Shop/FarmBuildingPanel.h"
#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"

namespace tovin {

class QNFarmInvent final : public FarmBuildingPanel {
public:
    static constexpr int kTag = 611;
    static constexpr int kItemList = 2;

    QNFarmInvent();

    // Does nothing while it is shown: the counts are those of the moment it opened.
    void show(const QNCell& cell) override;
    void hide() override;
    void tabUpgradeTouchUpInsideAction();
    void helperlockTouchUpInsideAction();
    bool isUpgradeView() const { return upgradeView_; }
    KVGridView& getItemList() const { return *itemList_; }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

private:
    void showView();
    void readStoredItems();

    Ref<KVControlCheckBox> viewButton_;
    Ref<QNFarmInventInfo> info_;
    Ref<KVGridView> itemList_;
    Ref<BitmapLabel> capacityLabel_;
    Ref<KVControlCheckBox> helperLock_;
    bool upgradeView_ = false;
    List<QNFarmVegeItem> storedItems_;
};

}  // namespace tovin
