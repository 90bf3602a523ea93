// The frame that the add-friend and invite popups share: a title, a row of people to tick, "check all", OK and close.
#pragma once

#include <algorithm>

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class CheckListPopup : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(ticks_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {250, 100}; }
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

protected:
    static constexpr int kRowTag = 1;

    // Builds the frame under that title; `okTouchUpInsideAction` runs on OK.
    void addFrame(const std::string& title);
    // Forgets the old rows and shows that many unticked.
    void setRowCount(int count);
    void setWaiting(bool waiting) { waitAnimation_->setVisible(waiting); }
    bool isTicked(int index) const { return ticks_.at(index); }
    int tickedCount() const { return static_cast<int>(std::ranges::count(ticks_, true)); }
    void uncheckAll() { checkAll_->setIsChecked(false); }
    KVGridView& grid() { return *grid_; }

    virtual void okTouchUpInsideAction() = 0;
    // Tells a row on screen of its new state.
    virtual void showTick(TableViewCell& cell, bool ticked) = 0;
    virtual void ticksChanged() {}
    // Whether ticking one row unticks the others; "check all" then does nothing.
    virtual bool isSingleChoice() const { return false; }

private:
    void setTicked(int index, bool ticked);
    void checkAllValueChangedAction();
    void closeTouchUpInsideAction();

    std::vector<bool> ticks_;
    Ref<KVGridView> grid_;
    Ref<Node> waitAnimation_;
    Ref<KVControlCheckBox> checkAll_;
};

// The same over players of the game, each a KVInvitePlay row.
class PlayerCheckListPopup : public CheckListPopup {
public:
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

protected:
    void showPlayers(List<QNNewFriend> players);
    const List<QNNewFriend>& players() const { return players_; }
    void showTick(TableViewCell& cell, bool ticked) override;

private:
    List<QNNewFriend> players_;
};

}  // namespace tovin
