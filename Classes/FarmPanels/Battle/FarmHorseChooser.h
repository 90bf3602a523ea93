// What the attack and defender dialogs share: the horses that can fight, in a row with the strongest first, each
// healing and greyed while it may not be chosen, and the card of its figures while one is pressed.
#pragma once

#include "CustomControl/KVGridView.h"
#include "FarmPanels/Battle/QNFarmHorseInfo.h"
#include "FarmPanels/Battle/QNHorseHero.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class FarmHorseChooser : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kListTag = 1;

    void onProcessReceive(const SceneEvent& event) override;

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(horses_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {220, 300}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // The strongest first.
    static void sort(List<GameHorseProfile>& horses);

    const List<GameHorseProfile>& getHorses() const { return horses_; }

protected:
    // The panel, its title and the list, centred at that point; then the hidden card.
    void addPanel(Point centre);
    // Pops the dialog in.
    void popIn();
    // A free row was tapped.
    virtual void choose(const Ref<GameHorseProfile>& horse, int index) = 0;
    // A row has been filled.
    virtual void prepareRow(QNHorseHero& /*row*/) {}
    // The list has arrived.
    virtual void horsesArrived() {}

    Ref<KVGridView> list_;
    Ref<QNFarmHorseInfo> horseInfo_;
    List<GameHorseProfile> horses_;
};

}  // namespace tovin
