// What the house, storehouse, barn and defence panels share: a framed panel that pops in over the farm for one
// building, its current level, its upgrade chain in a list (tag 1) and the bubble that tells of a running upgrade.
// Tapping the next level, when it may start, asks the server for the upgrade and closes the panel.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/QNFarmControlStatus.h"
#include "FarmPanels/Shop/QNFarmUpgradeItem.h"
#include "FarmWorld/FarmListeners.h"

namespace tovin {

class FarmBuildingPanel : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kUpgradeList = 1;

    bool isShown() const { return shown_; }
    // Fills the panel anew for the building as it now is, when it is the one on show, without popping it in again.
    void refresh(const QNCell& cell);
    virtual void show(const QNCell& cell) = 0;
    virtual void hide();
    void exitTouchUpInsideAction();
    const QNCell* getCell() const { return cell_.get(); }
    KVGridView& getUpgradeList() const { return *upgradeList_; }
    QNFarmControlStatus& getStatusBubble() const { return *status_; }
    // The panel never calls it; the display keeps it for the grid.
    ControlOptionListener* getListener() const { return listener_; }
    void setListener(ControlOptionListener* listener) { listener_ = listener; }
    void setStatusListener(ControlStatusListener* listener) { status_->setListener(listener); }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

protected:
    struct Look {
        Size size;
        int buildingType;
        // The house and the storehouse empty their rows' texts while an upgrade runs.
        bool quietWhileUpgrading;
        float shownY;
    };

    explicit FarmBuildingPanel(const Look& look);

    // The frame of a panel `height` high; the title and the exit stand at its top.
    void addFrame(float height, float titleY);
    void addUpgradeList(Point at);
    // The current level's card, its row at height `y`; it stands left of the frame, clear of its corner.
    void addCurrentRow(float y);
    // Where a point of the card, as it is drawn at full size, lies in the panel.
    Point onCard(Point inCard) const;
    // The card is drawn a little smaller, to fit between the frame and the chat buttons at the window's edge.
    static constexpr float kCardScale = 0.9F;
    void addMaxLevelLabel(float y);

    // Keeps a copy of the building, reads the farm level and the chain, and shows the current level.
    void takeCell(const QNCell& cell);
    void popIn();
    void reloadUpgrades();
    void showStatus(bool shown, Point at);
    bool isUpgradeViewEmpty() const { return upgradeMetas_.empty(); }

    static bool isTag(const TableView& table, int tag) { return table.getTag() == tag; }

    Ref<KVGridView> upgradeList_;
    Ref<QNFarmUpgradeItem> currentRow_;
    Ref<QNFarmControlStatus> status_;
    Ref<BitmapLabel> titleLabel_;
    Ref<BitmapLabel> levelLabel_;
    Ref<Label> maxLevelLabel_;
    Ref<QNCell> cell_;
    bool shown_ = false;
    int farmLevel_ = 0;
    List<QNFarmItemMeta> upgradeMetas_;

private:
    void fillUpgradeRow(QNFarmUpgradeItem& row, int index);

    Look look_;
    ControlOptionListener* listener_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace tovin
