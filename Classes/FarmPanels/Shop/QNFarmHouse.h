// The farmhouse: the player's open achievements, and in its other view the house's upgrade chain.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "FarmPanels/Shop/FarmBuildingPanel.h"
#include "Network/Farm/Model/QNFarmQuest.h"

namespace tovin {

class QNFarmHouse final : public FarmBuildingPanel {
public:
    static constexpr int kTag = 612;
    static constexpr int kQuestList = 2;

    QNFarmHouse();

    // Always pops in again and reads both lists anew.
    void show(const QNCell& cell) override;
    // The quests and the chain again, as after a claim.
    void reloaddata();
    void tabUpgradeTouchUpInsideAction();
    bool isUpgradeView() const { return upgradeView_; }
    KVGridView& getQuestList() const { return *questList_; }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    void showView();

    Ref<KVControlCheckBox> viewButton_;
    Ref<KVGridView> questList_;
    bool upgradeView_ = false;
    List<QNFarmQuest> quests_;
};

}  // namespace tovin
