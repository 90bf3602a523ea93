// The player's bets in one tournament: the matches bet on, newest first, and the bets on the chosen one, with a cup
// on each that the final score made good.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/LuckyBall/LBBet.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class BetLog : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    explicit BetLog(int tourID) : tourID_(tourID) {}
    ~BetLog() override;

    void onEnter() override;
    void closeTouchUpInsideAction();
    int getSelected() const { return selected_; }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    static constexpr int kBetGrid = 1;
    static constexpr int kMatchGrid = 2;

    void refresh(float dt);
    void chooseMatch(int index);
    Ref<TableViewCell> betCell(TableView& table, int index);
    Ref<TableViewCell> matchCell(TableView& table, int index);

    int tourID_;
    std::vector<int> matchIDs_;
    List<LBBet> bets_;
    int selected_ = 0;
    Ref<KVGridView> betGrid_;
    Ref<KVGridView> matchGrid_;
};

}  // namespace tovin
