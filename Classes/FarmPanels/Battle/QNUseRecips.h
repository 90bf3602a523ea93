// The weapon tray that slides in from the left edge of the farm: the weapons made in the workshops. On the own farm a
// weapon is dragged out of it onto the farm; in an attack one is tapped, then used on the farm. It decides nothing: it
// tells its listener what was chosen and where it was let go, and hears back when a weapon was used.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/Control.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"

namespace tovin {

class QNUseRecips final : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kListTag = 1;

    explicit QNUseRecips(bool attacker);

    void setListenerRecips(WeasponListener* listener) { listenerRecips_ = listener; }
    void show();
    void close();
    void exitTouchUpInsideAction();
    // Switches the mode, and lists what the player holds now.
    void reload(bool attacker);
    // The grid used one of that weapon.
    void reduceRecips(long long metaId, int metaType);
    void unselect();

    bool isOpen() const { return open_; }
    int getSelectedMetaId() const { return selectedMetaId_; }
    const List<QNFarmItemProduct>& getItems() const { return items_; }

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(items_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {60, 100}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    void fillItems();
    void reloadList();
    void renderRows();
    void clearSelection();
    void removeDragIcon();
    void finishHint();
    const char* hintKey() const;
    bool canTake(const Touch& touch) const;

    Ref<KVGridView> list_;
    Ref<Label> emptyNote_;
    List<QNFarmItemProduct> items_;
    Node* pressed_ = nullptr;
    Ref<Button> toggleButton_;
    Point touchPoint_;
    Ref<Node> dragIcon_;
    bool attacker_;
    int selectedMetaId_ = 0;
    int selectedMetaType_ = 0;
    bool open_ = false;
    WeasponListener* listenerRecips_ = nullptr;
};

}  // namespace tovin
