// Lists the friends who are in no room, and invites those that the player ticks.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Rooms/RoomWidgets.h"
#include "Screen/DialogLayer.h"

namespace tovin {

// Acts as the grid's data source and delegate, so a cell's index is also an index into guests_.
class InvitePlayPopup final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    // Follows guests_ directly; whoever changes the list's length must reload the grid, or its
    // cells will refer to old indexes.
    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(guests_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {250, 100}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    struct Guest {
        // Must not be null, as sending an invitation dereferences it.
        Ref<QNNewFriend> person;
        bool ticked = false;
    };

    void addCheckAll();
    void addButtons();
    void setTicked(int index, bool ticked);

    void checkAllValueChangedAction();
    void inviteTouchUpInsideAction();
    void closeTouchUpInsideAction() { removeFromParent(); }

    std::vector<Guest> guests_;
    rooms::OneTimeHint hint_{"InvitePlayPopup"};
    Ref<KVGridView> grid_;
    Ref<Node> waitAnimation_;
    // Works in one direction: changing it sets all the rows, while ticking a single row leaves it
    // as it is.
    Ref<KVControlCheckBox> checkAll_;
};

}  // namespace tovin
