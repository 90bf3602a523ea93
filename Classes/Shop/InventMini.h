// The stable: the player's horses, of which four race, the backgrounds, of which one is the board, and horses received
// as gifts. Every change is asked of the server; a row shows that it waits until the answer comes.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class InventMini final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kTeamSize = 4;
    // The width of a horse or background card.
    static constexpr float kCardWidth = 214;

    ~InventMini() override;
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void update(float dt) override;

    // The owned horses whose index is above 0.
    static int getCountEquip();
    // Highest first.
    static void sort(std::vector<int>& keys);
    int getEquippedCount() const { return equippedCount_; }

    void tabHorseTouchUpInsideAction();
    void tabGiftTouchUpInsideAction();
    void tabDecoTouchUpInsideAction();
    void addKenTouchUpInsideAction();
    void closeTouchUpInsideAction();
    void buyTouchUpInsideAction() {}
    void yesTouchUpInsideAction() {}
    void noTouchUpInsideAction() {}
    void equipDeco(int row);

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    enum Tab { kHorseTab, kGiftTab, kBackgroundTab };

    void addPanel();
    void addTabs();
    void addGrids();
    void readHorses();
    void readBackgrounds();
    void selectTab(Tab tab);
    void touchHorse(int row);
    void touchGift(int row);
    void fillHorseRow(TableViewCell& cell, int row);
    void fillBackgroundRow(TableViewCell& cell, int row);
    void showKen();
    void showCount();
    // The gift tab says that it is empty once the server has said so.
    void showGiftNote();
    // Fills again the rows on show, and leaves the list where it is.
    void redrawRows(TableView& grid);

    std::vector<int> horseKeys_;
    std::vector<bool> requestedEquip_;
    std::vector<int> itemKeys_;
    std::vector<int> backgroundKeys_;
    int selectedHorseRow_ = 0;
    int selectedBackgroundRow_ = 0;
    int pendingBackground_ = -1;
    int equippedCount_ = 0;
    bool needsRefresh_ = false;
    std::array<Ref<KVGridView>, 3> grids_;
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
    Ref<Sprite> giftIcon_;
    Ref<Label> giftNote_;
    bool giftsAnswered_ = false;
    Ref<Sprite> legend_;
    Ref<Label> countLabel_;
    Ref<Label> kenLabel_;
};

}  // namespace tovin
