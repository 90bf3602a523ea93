// The final scores of one match, each with its rate. Touching one opens the stake dialog.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/LuckyBall/LBTournament.h"
#include "Screen/DialogLayer.h"
#include "Social/LuckyBall/FootballCells.h"

namespace tovin {

class SelectRate : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    // Bets close this long before kick-off.
    static constexpr std::int64_t kBettingCloses = 600;
    // The least that a player must have to bet.
    static constexpr Ken kLeastKen = 100;

    SelectRate(int tourID, int matchID) : tourID_(tourID), matchID_(matchID) {}
    ~SelectRate() override;

    void onEnter() override;
    void onExit() override;
    // Told when the dialog leaves the screen.
    void whenClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    void notEnoughKenPopup();
    void closeTouchUpInsideAction();
    void betlogTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void refresh(float dt);

    int tourID_;
    int matchID_;
    List<LBRate> rates_;
    int selected_ = -1;
    Ref<KVMatchBetLog> header_;
    Ref<KVGridView> grid_;
    std::function<void()> closed_;
};

}  // namespace tovin
