/*
 * Shows one auction lot and carries a bid from the form to the server and back. The scene hands
 * its lot to DetailProductLayer, whose onEnter builds the screen and asks for the ranking, the
 * number of bidders and, if the manager doesn't hold it yet, the player's own bid log. The bid
 * button leads through checkBid and a confirmation to placeprice, which reads the boxes again and
 * sends the requests. The answers arrive in onProcessReceive, which refills the ranking and the
 * labels or opens a popup.
 */
#include "Social/Auction/DetailProduct.h"

#include "Dialog/Popup.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/Auction/AuctionSubcommand.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Social/Auction/AuctionPopups.h"
#include "Social/Auction/BidForm.h"
#include "Social/Auction/SelectProduct.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kRankingTag = 3;
// Marks the result popup so that the next result can find and remove it.
constexpr int kResultTag = 2000;
constexpr int kCellTag = 123;
constexpr int kFacebookLogin = 2;

// The event owns its list, so the screen keeps copies.
template <class T>
List<T> copiesOf(const ResultList* list, std::size_t from = 0) {
    // A null list gives an empty copy, and entries for which at<T> gives null are left out, so the
    // result can be shorter than the source. With from at 1, a list of four entries gives at most
    // three copies.
    List<T> copies;
    for (std::size_t index = from; list && index < list->size(); ++index) {
        if (const T* item = list->at<T>(index)) copies.push_back(makeRef<T>(*item));
    }
    return copies;
}

ui::Builder<Label> navy(const std::string& text, float size) {
    return ui::label(text, size).color(ui::kBodyNavy);
}

}  // namespace

void DetailProduct::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    addChild(makeRef<DetailProductLayer>(product_));
}

void DetailProduct::keyBackClicked() {
    MainScene::show<SelectProduct>();
}

DetailProductLayer::~DetailProductLayer() {
    QNLog::writeLog("killed select room layer\n");
}

void DetailProductLayer::onEnter() {
    SideGameLayer::onEnter();
    schedule("countdown", 1, [this](float dt) { onUpdateTimer(dt); });
    addBackdrop();
    add(ui::picture("UI/header.png").anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight).z(-1));
    add(ui::closeButton()
            .anchor(1, 1)
            .at(ui::kWidth, ui::kHeight)
            .z(1)
            .onTap(this, &DetailProductLayer::closeTouchUpInsideAction));
    addKen({400, 630});
    addPanel({15, 15, 575, 470});
    addPanel({595, 15, 360, 510});
    add(ui::label(ui::text("giainhat"), 28).color(ui::kTitleBrown).at(170, 500));
    productPanel_ = add(ui::make<KVProduct>().anchor(0.5, 0.5).at(170, 380));
    productPanel_->setProduct(product_.get());
    numbersLabel_ = add(navy("", 20).centeredIn(300, 50).at(420, 290));
    add(navy(langeString(product_->getDescProVN(), product_->getDescPro()), 20)
            .box(270, 130, HAlign::Left)
            .anchor(0, 0)
            .at(300, 330));
    addForm();

    rankingView_ = add(ui::place(KVGridView::create(this, {350, 480})).at(600, 30).tag(kRankingTag));
    rankingView_->setDirection(ScrollDirection::Vertical);
    rankingView_->setVerticalFillOrder(FillOrder::TopDown);
    rankingView_->setDelegate(this);
    rankingView_->reloadData();
    // Stays hidden until a ranking answer has come, so that a lot still waiting for its answer
    // isn't shown as one without bids.
    noBidsNotice_ = add(navy(ui::text("noauctionbids"), 24).centeredIn(300, 160).at(775, 270).hidden());
    addChats();

    const std::int64_t id = product_->getProductID();
    sendRequest(AuctionMessageFactory::getProductAuctionActionListMessage(id, 0, 20));
    sendRequest(AuctionMessageFactory::getProductNumbersMessage(id));
    // A log that the manager already holds is what the bid log button opens, so it isn't asked for
    // again.
    if (!QNAuctionManager::getInstance()->getBidLog(id)) {
        sendRequest(AuctionMessageFactory::getUserAuctionActionListMessage(id));
    }
    // The request above only fetches the log in advance: while the flag is down, its answer opens
    // no popup.
    bidLogRequested_ = false;
}

// A cream board behind a part of the screen, so that its navy texts read on the fairground.
void DetailProductLayer::addPanel(Rect box) {
    const auto panel = add(ui::picture("UI/bigpanel.png").anchor(0, 0).at(box.origin()).z(-1));
    const Size own = panel->getContentSize();
    // Each axis is stretched on its own, so a picture 500 wide gets a factor of 1.15 for a box of
    // 575. A picture without a size keeps its scale, which avoids a division by zero.
    if (own.width > 0 && own.height > 0) {
        panel->setScaleX(box.size().width / own.width);
        panel->setScaleY(box.size().height / own.height);
    }
}

Ref<EditBox> DetailProductLayer::addBox(Size size, Point at) {
    auto box = makeRef<EditBox>(size, "UI/text_box.png");
    box->setFont(ui::kFont, 30);
    // What is typed still arrives as text, and checkBid refuses a text without a leading number, a
    // zero and a number beyond 32 bits.
    box->setInputMode(InputMode::Numeric);
    box->setReturnKey(ReturnKey::Send);
    return add(ui::place(box).anchor(0, 0).at(at));
}

void DetailProductLayer::addForm() {
    add(navy(ui::text("singleprize"), 22).anchor(0, 0).at(100, 222));
    priceBox_ = addBox({300, 40}, {100, 180});
    add(navy(ui::text("multiprize"), 22).anchor(0, 0).at(100, 142));
    rangeStartBox_ = addBox({120, 40}, {100, 100});
    add(navy(ui::text("to"), 22).at(250, 120));
    rangeEndBox_ = addBox({120, 40}, {280, 100});
    add(ui::button("UI/red.png")
            .pressed("UI/red_tap.png")
            .title(ui::label(ui::text("bid"), 30))
            .titleAnchor(0.5F, 0.4F)
            .scale(0.75F)
            // Clear of the range's end box (which ends at 400), and its right end inside the panel that ends at 590.
            .at(490, 120)
            .onTap(this, &DetailProductLayer::bidTouchUpInsideAction));
    add(ui::button("UI/blue.png")
            .pressed("UI/blue_tap.png")
            .title(ui::label(ui::text("bidlog"), 30))
            .titleAnchor(0.5F, 0.4F)
            .anchor(0.5, 0)
            .at(300, 0)
            .onTap(this, &DetailProductLayer::bidlogTouchUpInsideAction));
}

// Setting the same product again each second makes the panel work out its remaining time afresh.
void DetailProductLayer::onUpdateTimer(float /*dt*/) {
    productPanel_->setProduct(product_.get());
}

void DetailProductLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    MainScene::show<SelectProduct>();
}

void DetailProductLayer::bidTouchUpInsideAction() {
    const BidCheck check = checkBid(priceBox_->getText(), rangeStartBox_->getText(), rangeEndBox_->getText());
    // A warning ends the attempt here: nothing has been sent, and the boxes keep their text for
    // another try.
    if (!check.warningKey.empty()) return warningPopup(ui::text(check.warningKey));
    confirmPopup(langText("conrfimauctionmulti", static_cast<long long>(check.total)));
}

void DetailProductLayer::confirmPopup(const std::string& text) {
    const auto popup = Popup::create(*this);
    popup->addContent(navy(text, 25).centeredIn(250, 120).node());
    // Nothing goes to the server before Yes. The total in the text is only for the player, since
    // placeprice takes its numbers from the boxes.
    popup->addButtonYesAndNo([this] { placeprice(); });
}

void DetailProductLayer::warningPopup(const std::string& text) {
    const auto popup = Popup::create(*this);
    popup->addContent(navy(text, 25).centeredIn(250, 120).node());
    popup->addButtonYes();
}

void DetailProductLayer::placeprice() {
    showWaiting();
    const std::int64_t id = product_->getProductID();
    const std::string price = priceBox_->getText();
    const std::string from = rangeStartBox_->getText();
    const std::string to = rangeEndBox_->getText();
    // A price and a range go out as separate requests under the same tests as in checkBid. A price
    // of 5 with a range from 1 to 3 sends both, while 5 with only one bound filled sends just the
    // price.
    if (!price.empty() && is_number(price)) {
        sendRequest(
            AuctionMessageFactory::placeNorAuctionActionMessage("", id, static_cast<double>(*leadingNumber(price))));
    }
    if (!from.empty() && !to.empty() && is_number(from) && is_number(to)) {
        sendRequest(AuctionMessageFactory::placeBetAuctionActionMessage(
            "", id, static_cast<double>(*leadingNumber(from)), static_cast<double>(*leadingNumber(to))));
    }
    // Asked for after the bids; the answer to a bid asks for the ranking once more.
    sendRequest(AuctionMessageFactory::getProductAuctionActionListMessage(id, 0, 20));
}

void DetailProductLayer::bidlogTouchUpInsideAction() {
    const std::int64_t id = product_->getProductID();
    // A log already held opens at once. Otherwise the flag set below tells onProcessReceive to
    // open the popup when the answer comes.
    if (const auto* bids = QNAuctionManager::getInstance()->getBidLog(id)) return openBidLog(*bids);
    sendRequest(AuctionMessageFactory::getUserAuctionActionListMessage(id));
    bidLogRequested_ = true;
}

void DetailProductLayer::openBidLog(const List<QNUserAuctionAction>& bids) {
    addChild(makeRef<BidLog>(), ui::kDialogZ)->setListItem(bids);
}

void DetailProductLayer::onProcessReceive(const SceneEvent& event) {
    // This may be null, which copiesOf and the ranking branch both allow for.
    const auto* list = event.getObject<ResultList>();
    if (event.is(MessageCommand::Auction, AuctionSubcommand::PlaceBid)) {
        // Ends the wait that placeprice began.
        dismissWaiting();
        // When a price and a range were bid together, a second answer replaces the first result
        // instead of lying on top of it.
        removeChildByTag(kResultTag);
        // An empty list still opens the popup, without rows, but posts nothing to friends.
        const List<QNAuctionActionDetail> bids = copiesOf<QNAuctionActionDetail>(list);
        addChild(makeRef<PlaceResult>(), ui::kDialogZ, kResultTag)->setListItem(bids);
        // The bid counts among the lot's bidders and may stand among its leaders.
        const std::int64_t id = product_->getProductID();
        sendRequest(AuctionMessageFactory::getProductNumbersMessage(id));
        sendRequest(AuctionMessageFactory::getProductAuctionActionListMessage(id, 0, 20));
        // Only a bid that was taken is worth telling friends about.
        if (!bids.empty() && UserDefault::getInt("sharelogin") == kFacebookLogin) {
            const std::string name = QNProfileManager::getInstance()->getMyProfile()->getFullname();
            PlatformHelper::getInstance()->postFB(name + ui::text("auctionpost"), "", "", product_->getImagePro(), "");
        }
    } else if (event.is(MessageCommand::Auction, AuctionSubcommand::ProductRanking)) {
        // Entry 0 holds the id of the lot and the bids follow from entry 1. The id is compared
        // because an answer for a lot opened earlier could otherwise fill this one's ranking.
        if (!list || !list->at<QNInteger>(0) || list->valueAt<QNInteger>(0) != product_->getProductID()) return;
        rankingRows_ = copiesOf<QNAuctionAction>(list, 1);
        // The rows must be replaced before the reload, because the grid takes both its count and
        // its cells from them.
        rankingView_->reloadData();
        noBidsNotice_->setVisible(rankingRows_.empty());
    } else if (event.is(MessageCommand::Auction, AuctionSubcommand::MyBids)) {
        // The event serves only as a signal here; the bids themselves are read from the manager.
        const auto* bids = QNAuctionManager::getInstance()->getBidLog(product_->getProductID());
        if (bidLogRequested_ && bids) openBidLog(*bids);
    } else if (event.is(MessageCommand::Auction, AuctionSubcommand::ProductNumbers)) {
        // Without the numbers, the label keeps its last text.
        if (const auto* numbers = event.getObject<QNAuctionProductNumbers>()) {
            numbersLabel_->setString(langText("bidders", numbers->getNumUser()));
        }
    } else {
        // Events not handled above must go on to the base class, which would otherwise miss them.
        SideGameLayer::onProcessReceive(event);
    }
}

Size DetailProductLayer::cellSize(TableView& /*table*/, int /*index*/) {
    return {350, 80};
}

Ref<TableViewCell> DetailProductLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVRankingAuction>().tag(kCellTag).at(0, 5));
    }
    // A recycled cell still shows its former bid, so the row is set on each call. Rows count from
    // 0 and ranks from 1, so row 0 is passed rank 1.
    cell->getChildByTag<KVRankingAuction>(kCellTag)->setAuctionAction(
        rankingRows_[static_cast<std::size_t>(index)].get(), index + 1);
    return cell;
}

}  // namespace tovin
