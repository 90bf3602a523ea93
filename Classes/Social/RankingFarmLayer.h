// The farm's rankings: the best defenders, the best attackers and the current farm event, each with the player's own
// row beneath the list. Rows lead to the players' farms.
#pragma once

#include <array>

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Screen/DialogLayer.h"
#include "Social/KVRankingItem.h"

namespace tovin {

class RankingFarmLayer final : public DialogLayer, public TableViewDataSource {
public:
    enum State { Attack = 1, Defence, Event };

    void onEnter() override;
    void onExit() override;
    void onProcessReceive(const SceneEvent& event) override;
    void setStatus(int state);

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {680, 120}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    // By grid tag less one: defence, event, attack.
    enum List { DefenceList, EventList, AttackList };

    void addTabs();
    void fillOwnRow(List list);
    void showOwnRows();

    int state_ = Defence;
    Ref<BitmapLabel> title_;
    std::array<Ref<KVGridView>, 3> grids_;
    std::array<Ref<KVRankingPlayerItem>, 3> ownRows_;
    std::array<bool, 3> ownRowReady_{};
    // Attack, defence, event, as the states count.
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
};

}  // namespace tovin
