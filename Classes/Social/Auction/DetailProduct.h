// One lot under way: its countdown, who leads, how many bid, and the form for a price, a range of prices, or both.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Engine/Controls/EditBox.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Screen/MainScene.h"
#include "Social/Auction/AuctionCells.h"
#include "Social/LuckyBall/SideGameLayer.h"

namespace tovin {

class DetailProductLayer : public SideGameLayer, public TableViewDataSource, public TableViewDelegate {
public:
    explicit DetailProductLayer(Ref<QNAuctionProduct> product) : product_(std::move(product)) {}
    ~DetailProductLayer() override;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onUpdateTimer(float dt);

    void bidTouchUpInsideAction();
    void bidlogTouchUpInsideAction();
    void closeTouchUpInsideAction();
    void confirmPopup(const std::string& text);
    void warningPopup(const std::string& text);
    void placeprice();

    const QNAuctionProduct& getProduct() const { return *product_; }
    EditBox& priceBox() const { return *priceBox_; }
    EditBox& rangeStartBox() const { return *rangeStartBox_; }
    EditBox& rangeEndBox() const { return *rangeEndBox_; }

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(rankingRows_.size()); }
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    void addForm();
    void addPanel(Rect box);
    void openBidLog(const List<QNUserAuctionAction>& bids);
    Ref<EditBox> addBox(Size size, Point at);

    Ref<QNAuctionProduct> product_;
    Ref<KVProduct> productPanel_;
    List<QNAuctionAction> rankingRows_;
    Ref<KVGridView> rankingView_;
    bool bidLogRequested_ = false;
    Ref<Label> numbersLabel_;
    // Over the empty list of the lot's bidders, once the server has said that it is empty.
    Ref<Label> noBidsNotice_;
    Ref<EditBox> priceBox_;
    Ref<EditBox> rangeStartBox_;
    Ref<EditBox> rangeEndBox_;
};

class DetailProduct : public MainScene {
public:
    explicit DetailProduct(Ref<QNAuctionProduct> product) : product_(std::move(product)) {}

    void onEnter() override;
    void keyBackClicked() override;

private:
    Ref<QNAuctionProduct> product_;
};

}  // namespace tovin
