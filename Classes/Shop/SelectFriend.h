// Chooses the friend, or suggested player, who is to receive one of the player's horses.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/Market/MarketHorses.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class SelectFriend final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    explicit SelectFriend(Ref<HorseForSale> horse) : horse_(std::move(horse)) {}

    void setHorseSale(Ref<HorseForSale> horse) { horse_ = std::move(horse); }
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    void okTouchUpInsideAction();
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(candidates_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {250, 100}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    // Held, since a reply may replace the list that it came from.
    Ref<HorseForSale> horse_;
    List<QNNewFriend> candidates_;
    std::vector<bool> marks_;
    Ref<KVGridView> grid_;
    Ref<Node> waiting_;
};

}  // namespace tovin
