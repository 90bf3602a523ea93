// Feeding horses to a main horse: up to four spare horses are chosen from a row, the totals show what the main horse
// gains and what it costs in fame, and done asks the server.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/Work/QNHorseConsume.h"
#include "FarmWorld/FarmListeners.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class QNConsume final : public DialogLayer, public TableViewDataSource, public TableViewDelegate, public EventListener {
public:
    static constexpr int kCandidateListTag = 1;
    static constexpr int kChosenListTag = 2;
    static constexpr int kMostChosen = 4;

    explicit QNConsume(std::int64_t mainHorseId);

    // The player's horses, the last stored first.
    static List<GameHorseProfile> newestFirst();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    void show();
    void hide() { removeFromParent(); }
    void calculaLevel();
    void doneTouchUpInsideAction();

    const List<GameHorseProfile>& getCandidates() const { return candidates_; }
    const List<GameHorseProfile>& getChosen() const { return chosen_; }
    int getGainLevels() const { return gainLevels_; }
    int getFameCost() const { return fameCost_; }
    std::int64_t getGainExp() const { return gainExp_; }

private:
    void addTotals();
    // The spare horses that are neither the main one nor chosen.
    void readCandidates();
    void reloadLists();
    void refreshMainHorse(bool levelledUp);

    Ref<KVGridView> candidateList_;
    Ref<KVGridView> chosenList_;
    Ref<QNHorseConsume> mainHorseView_;
    Ref<Label> emptyLabel_;
    std::int64_t mainHorseId_;
    Ref<Label> fameLabel_;
    Ref<Label> expLabel_;
    Ref<Label> levelLabel_;
    std::int64_t gainExp_ = 0;
    int gainLevels_ = 0;
    int fameCost_ = 0;
    int mainLevel_ = 0;
    std::int64_t mainBaseExp_ = 0;
    Ref<Button> doneButton_;
    List<GameHorseProfile> candidates_;
    List<GameHorseProfile> chosen_;
    // The horses of the last done, which leave the attack team when the server has fed them.
    std::vector<std::int64_t> fed_;
};

}  // namespace tovin
