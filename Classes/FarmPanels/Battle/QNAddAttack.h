// Choosing up to four farm horses to attack with: the horses that may fight, the bar of the chosen ones, and the
// button that stores the choice and leaves for the battle, or hands a warning back to the farm.
#pragma once

#include "CustomControl/KVGridView.h"
#include "FarmPanels/Battle/QNFarmHorseInfo.h"
#include "FarmPanels/Battle/QNHorseHero.h"
#include "FarmWorld/FarmListeners.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class QNAddAttack final : public DialogLayer,
                          public TableViewDataSource,
                          public TableViewDelegate,
                          public EventListener {
public:
    static constexpr int kListTag = 1;
    static constexpr int kAttackButtonTag = 200;

    ~QNAddAttack() override;

    int getTargetId() const { return targetId_; }
    void setTargetId(int targetId) { targetId_ = targetId; }
    int getBattleID() const { return battleId_; }
    void setBattleID(int battleId) { battleId_ = battleId; }
    bool getIsFriend() const { return isFriend_; }
    void setIsFriend(bool isFriend) { isFriend_ = isFriend; }

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void show();
    void hide() { removeFromParent(); }
    void exitTouchUpInsideAction();
    void attackTouchUpInsideAction();
    // A horse was taken off the bar: the rows on screen show again which may be chosen.
    void onEvent(long long id, int kind) override;

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(horses_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {220, 300}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // The strongest first.
    static void sort(List<GameHorseProfile>& horses);

    const List<GameHorseProfile>& getHorses() const { return horses_; }
    QNAttackHorses& getAttackBar() const { return *attackBar_; }

private:
    // Tells the farm why the attack cannot go on.
    void postWarning(int subcommand);

    Ref<QNFarmHorseInfo> horseInfo_;
    Ref<KVGridView> list_;
    Ref<QNAttackHorses> attackBar_;
    int targetId_ = 0;
    int battleId_ = 0;
    bool isFriend_ = false;
    List<GameHorseProfile> horses_;
};

}  // namespace tovin
