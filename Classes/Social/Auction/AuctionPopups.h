// The auction's dialogs: the player's bids on a lot, the result of a bid just placed, the prizes of a closed lot, and
// the notice of the player's new prizes.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Screen/DialogLayer.h"
#include "Social/Auction/AuctionCells.h"

namespace tovin {

// The frame that three of them share: the panel, the close button and the balance with its add-KEN button.
class AuctionPopup : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    void closeTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void onProcessReceive(const SceneEvent& event) override;

protected:
    static constexpr int kTableTag = 1;

    void addFrame(Point kenButton);
    Ref<KVGridView> addTable(Size size, Point at);
    void redrawVisible();
    Ref<KVGridView> table_;

private:
    Ref<Label> kenLabel_;
};

// One row for each bid of a list, under a header.
template <class Row, class Title, class Bid>
class BidListPopup : public AuctionPopup {
public:
    void setListItem(List<Bid> bids) {
        bids_ = std::move(bids);
        if (table_) table_->reloadData();
    }
    const List<Bid>& getListItem() const { return bids_; }

    void onEnter() override;
    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(bids_.size()); }
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    List<Bid> bids_;
};

class BidLog final : public BidListPopup<BidLogItem, BidLogTitle, QNUserAuctionAction> {
public:
    // Rows whose rank has just come show it.
    void onProcessReceive(const SceneEvent& event) override;
};

class PlaceResult final : public BidListPopup<KVPlaceResultItem, KVPlaceResultTitle, QNAuctionActionDetail> {};

class DetailPrizePopup final : public AuctionPopup {
public:
    explicit DetailPrizePopup(std::int64_t productId) : productId_(productId) {}

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void confirmTouchUpInsideAction();

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(prizes_.size()); }
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    void showDetail(const QNAuctionPrizeDetail& detail);

    std::int64_t productId_;
    List<QNAuctionSecondaryPrize> prizes_;
    Ref<Label> amount_;
    Ref<Label> date_;
};

// A notice that comes while the game starts follows the player from the start-up screens to the menu.
class NotifyWin final : public DialogLayer, public TableViewDataSource {
public:
    void onEnter() override;
    void onExit() override;
    void closeTouchUpInsideAction();
    void okTouchUpInsideAction();

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(prizes_.size()); }
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    List<QNMyAuctionPrize> prizes_;
    bool answered_ = false;
};

}  // namespace tovin
