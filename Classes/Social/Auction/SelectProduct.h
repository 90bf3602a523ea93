// The auction's home: the lots under way with their countdown, the lots to come, and the winners of closed ones.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Screen/MainScene.h"
#include "Social/LuckyBall/SideGameLayer.h"

namespace tovin {

// Holds the lists, grids and tabs of the auction's home, and acts as data source and delegate for
// all three grids.
class SelectProductLayer : public SideGameLayer, public TableViewDataSource, public TableViewDelegate {
public:
    // The values are used as indexes into tabs_ and into the positions, titles and grids, so a
    // change of order must be made in all of them.
    enum class Tab { Ongoing, Upcoming, Winners };

    ~SelectProductLayer() override;

    // Opens on the winners' tab.
    void setlectWon() { winnersFirst_ = true; }
    // Needs the grids and tabs that onEnter makes; to choose the first tab before that, use
    // setlectWon.
    void selectTab(Tab tab);
    Tab getTab() const { return tab_; }
    void showHelp();
    // Does nothing until the notice has been made.
    void showEmptyNotice();
    void onUpdateTimer(float dt);
    void closeTouchUpInsideAction();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void addLists();
    void addTabs();
    void takeProducts();

    // The grids read these lists by index, so a change must be followed by a reload of the grid
    // concerned.
    List<QNAuctionProduct> ongoingList_;
    List<QNAuctionProduct> upcomingList_;
    List<QNAuctionPrize> winnersList_;
    Ref<KVGridView> ongoingView_;
    Ref<KVGridView> upcomingView_;
    Ref<KVGridView> winnersView_;
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
    Tab tab_ = Tab::Ongoing;
    Ref<Label> emptyNotice_;
    bool winnersFirst_ = false;
};

class SelectProduct : public MainScene {
public:
    // Takes effect only when called before onEnter, which passes the choice to the layer.
    void setlectWon() { winnersFirst_ = true; }

    void onEnter() override;
    void keyBackClicked() override;

private:
    bool winnersFirst_ = false;
};

}  // namespace tovin
