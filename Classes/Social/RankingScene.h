// The rankings: the richest players, the best horses, the best riders, and each table game's and the lucky ball's
// best players by week, month or all time. Each list shows the player's own place in a row beneath it.
#pragma once

#include <array>

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Screen/MainLayer.h"
#include "Screen/MainScene.h"
#include "Social/KVRankingItem.h"
#include "Social/ProfileHeader.h"

namespace tovin {

class RankingScene : public MainScene {
public:
    void onEnter() override;
    void keyBackClicked() override;
};

class RankingLayer : public MainLayer, public TableViewDataSource {
public:
    // What the screen shows: 1 riders, 2 KEN, 3 horses, 4 the games, 5 to 10 one game's players.
    enum State { Riders = 1, Ken, Horses, Games, NgauCai, NgauRua, TienLen, MauBinh, Loto, LuckyBall };
    enum class Period { Week, Month, AllTime };

    RankingLayer() : MainLayer(Events::Received) {}

    void onEnter() override;
    void onExit() override;
    void onProcessReceive(const SceneEvent& event) override;
    void setStatus(int state);
    int getStatus() const { return state_; }
    // 0 none, 1 riders, 2 Ngau Rua, 3 Ngau Cai, 4 Tien Len, 5 Mau Binh, 6 Loto, 7 lucky ball.
    int getLoadedKind() const { return loadedKind_; }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {680, 120}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    static constexpr int kGames = 6;
    enum Grid { KenGrid, HorseGrid, PlayerGrid };

    void addFrame();
    void addTabs();
    void addGames();
    void addGrids();
    void applyGameCardFlags();

    void chooseGame(int state);
    void choosePeriod(Period period);
    void selectPeriod(Period period);
    void askForPlayers(int state, Period period);
    int visibleGame() const;
    void onPlayers(bool replaceGrid);
    void fillOwnRow(Grid grid, State shownIn);
    void showOwnRows();
    // A list that has come and holds nobody says so.
    void showEmptyNotice();
    void shareTouchUpInsideAction();
    void closeTouchUpInsideAction();

    ProfileHeader header_;
    int state_ = Riders;
    int loadedKind_ = 0;
    std::array<Ref<KVGridView>, 3> grids_;
    std::array<Ref<KVRankingItem>, 3> ownRows_;
    // Filled with a ranked entry, and so worth showing.
    std::array<bool, 3> ownRowReady_{};
    // Its answer has come since it was last asked for.
    std::array<bool, 3> answered_{};
    Ref<Label> emptyNotice_;
    std::array<Ref<KVControlCheckBox>, 4> categories_;
    std::array<Ref<KVControlCheckBox>, 3> periods_;
    std::array<Ref<Button>, 3> periodWords_;
    std::array<Ref<Button>, kGames> tiles_;
    std::array<Ref<Button>, kGames> backButtons_;
};

}  // namespace tovin
