// The first step of feeding horses: the player's horses in a row, from which he picks the one to feed.
#pragma once

#include "CustomControl/KVGridView.h"
#include "FarmPanels/Battle/QNFarmHorseInfo.h"
#include "Network/Farm/Layout/QNCell.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class QNSelectConsume final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kListTag = 1;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(horses_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {220, 300}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;
    // While a row is pressed, the card beside it tells the horse's figures.
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

    // Pops the dialog in; the heads-up display adds it without.
    void show(const Ref<QNCell>& cell);
    void hide();
    void exitTouchUpInsideAction();

    const List<GameHorseProfile>& getHorses() const { return horses_; }
    const QNFarmHorseInfo& getHorseInfo() const { return *horseInfo_; }

private:
    Ref<KVGridView> list_;
    Ref<QNFarmHorseInfo> horseInfo_;
    Ref<QNCell> cell_;
    List<GameHorseProfile> horses_;
};

}  // namespace tovin
