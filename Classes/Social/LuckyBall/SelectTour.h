// The lucky ball's tournaments, and the matches of one of them. Both lists are taken from the cache on entry and again
// whenever the server sends the league anew, as it does while matches come and go; the matches' clocks run every
// second.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/LuckyBall/LBTournament.h"
#include "Screen/MainScene.h"
#include "Social/LuckyBall/SideGameLayer.h"

namespace tovin {

class SelectTourLayer : public SideGameLayer, public TableViewDataSource, public TableViewDelegate {
public:
    ~SelectTourLayer() override;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    std::vector<int> tournaments_;
    Ref<KVGridView> grid_;
};

class SelectTour : public MainScene {
public:
    void onEnter() override;
    void keyBackClicked() override;
};

class SelectMatchLayer : public SideGameLayer, public TableViewDataSource, public TableViewDelegate {
public:
    explicit SelectMatchLayer(int tourID) : tourID_(tourID) {}
    ~SelectMatchLayer() override;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void closeTouchUpInsideAction();
    void betlogTouchUpInsideAction();
    // Where the close button and the back key lead.
    static void goBack();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void refresh(float dt);
    void takeMatches();

    int tourID_;
    List<LBMatch> matches_;
    Ref<KVGridView> grid_;
    Ref<Button> betlog_;
};

class SelectMatch : public MainScene {
public:
    explicit SelectMatch(int tourID) : tourID_(tourID) {}

    void onEnter() override;
    void keyBackClicked() override { SelectMatchLayer::goBack(); }

private:
    int tourID_;
};

namespace luckyball {

// Whether the event is a new list of the whole league.
bool isNewLeague(const SceneEvent& event);
// The banner and the close button of the lucky ball's full screens.
void addHeader(Node& layer, std::function<void()> close);
// Redraws the cells on show.
void redrawVisible(KVGridView& grid);

}  // namespace luckyball
}  // namespace tovin
