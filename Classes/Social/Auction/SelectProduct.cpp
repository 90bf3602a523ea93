/*
 * Lists the auction's running lots, coming lots and winners under three tabs and opens a lot or
 * its prizes on a tap. SelectProductLayer first shows what QNAuctionManager already holds, then
 * asks the server for fresh lists; onProcessReceive copies them from the manager again and reloads
 * the grids. One object is the data source of all three grids, so each callback uses the grid's
 * tag to find the right list. The tab in tab_ decides which grid is visible and which list the
 * empty notice speaks for.
 */
#include "Social/Auction/SelectProduct.h"

#include "Dialog/Popup.h"
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/Auction/AuctionSubcommand.h"
#include "Network/QNSystemManager.h"
#include "Screen/Routes.h"
#include "Social/Auction/AuctionCells.h"
#include "Social/Auction/AuctionPopups.h"
#include "Social/Auction/DetailProduct.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// These tags tell the grids apart in the table callbacks. Their order differs from that of Tab, so
// one can't be worked out from the other.
constexpr int kOngoingTag = 2;
constexpr int kWinnersTag = 3;
constexpr int kUpcomingTag = 4;
constexpr int kCellTag = 123;
// Positions and titles are indexed by the value of Tab and must keep its order.
constexpr float kTabXs[] = {47, 367, 687};
constexpr const char* kTabKeys[] = {"ongoing", "upcoming", "winners"};

// The rules are shown on the first visit of a run, not each time the lists come back from a lot.
bool rulesShown = false;

// Both answers come back through onProcessReceive, so the layer shows the manager's present lists
// until then.
void askForLists() {
    sendRequest(AuctionMessageFactory::getProductListMessage(2));
    sendRequest(AuctionMessageFactory::getAllNewPrizeListMessage());
}

}  // namespace

void SelectProduct::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    const auto layer = makeRef<SelectProductLayer>();
    // The flag must be set before the layer is added, because the layer's onEnter reads it to pick
    // the first tab.
    if (winnersFirst_) layer->setlectWon();
    addChild(layer);
}

void SelectProduct::keyBackClicked() {
    routes::showMainMenu();
}

SelectProductLayer::~SelectProductLayer() {
    QNLog::writeLog("killed select room layer\n");
}

void SelectProductLayer::onEnter() {
    SideGameLayer::onEnter();
    schedule("countdown", 1, [this](float dt) { onUpdateTimer(dt); });
    // Taken before the grids are made, so that their first load already has rows to show.
    takeProducts();
    winnersList_ = QNAuctionManager::getInstance()->getAllTopWinners();
    addBackdrop();
    add(ui::picture("UI/header.png").anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight).z(-1));
    add(ui::closeButton()
            .anchor(1, 1)
            .at(ui::kWidth, ui::kHeight)
            .z(1)
            .onTap(this, &SelectProductLayer::closeTouchUpInsideAction));
    // Hung from the window's top edge, so that its plus stays clear of the tabs below the header.
    addKen({400, ui::kHeight});
    addLists();
    addTabs();
    // selectTab uses the grids and the tabs without a null check, so both must have been added by
    // now.
    selectTab(winnersFirst_ ? Tab::Winners : Tab::Ongoing);
    addChats();
    askForLists();
    // Made after the first selectTab, whose call of showEmptyNotice therefore did nothing; the
    // call below makes up for it.
    emptyNotice_ = add(ui::label("", 26).color(ui::kBodyNavy).box(700, 100).at(ui::kCenter.x, 280).z(1).hidden());
    showEmptyNotice();
    // The exchange gives the old value and stores true, so the help opens when it gives false, on
    // the first entry, and not on later ones.
    if (!std::exchange(rulesShown, true)) showHelp();
}

// A list with nothing in it says so, and where to look instead.
void SelectProductLayer::showEmptyNotice() {
    if (!emptyNotice_) return;
    // Only the list of the open tab counts: with no running lots but two winners, the notice shows
    // on the first tab and is hidden on the winners' tab.
    const std::size_t shown = tab_ == Tab::Ongoing    ? ongoingList_.size()
                              : tab_ == Tab::Upcoming ? upcomingList_.size()
                                                      : winnersList_.size();
    emptyNotice_->setString(ui::text(tab_ == Tab::Winners ? "noauctionwinners" : "noauctionlots"));
    emptyNotice_->setVisible(shown == 0);
}

void SelectProductLayer::takeProducts() {
    ongoingList_ = QNAuctionManager::getInstance()->getProducts();
    upcomingList_ = QNAuctionManager::getInstance()->getProductsComming();
}

void SelectProductLayer::addLists() {
    const auto list = [this](int tag) {
        const auto view = add(ui::place(KVGridView::create(this, {ui::kWidth - 100, 420})).at(50, 70).tag(tag));
        view->setDirection(ScrollDirection::Horizontal);
        view->setDelegate(this);
        // The reload comes after the tag, since numberOfCells picks its list by the tag and gives
        // 0 for any other.
        view->reloadData();
        return view;
    };
    ongoingView_ = list(kOngoingTag);
    upcomingView_ = list(kUpcomingTag);
    winnersView_ = list(kWinnersTag);
}

void SelectProductLayer::addTabs() {
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        const auto label = ui::label(ui::text(kTabKeys[tab]), 30).node();
        auto box = KVControlCheckBox::create(ui::picture("UI/blue_tap.png").node(), ui::picture("UI/blue.png").node(),
                                             nullptr, label, "");
        tabs_[tab] = add(ui::place(box).at(kTabXs[tab], 462));
        // The index is captured by value, so each handler keeps its own tab after the loop has
        // moved on.
        tabs_[tab]->addHandler(ControlEvent::TouchUpInside, [this, tab] {
            ui::playButtonSound();
            selectTab(static_cast<Tab>(tab));
        });
    }
}

void SelectProductLayer::selectTab(Tab tab) {
    tab_ = tab;
    // This order must match Tab, whose value serves as the index: Tab::Upcoming is 1, which checks
    // the second box and shows upcomingView_ alone.
    Node* views[] = {ongoingView_.get(), upcomingView_.get(), winnersView_.get()};
    for (std::size_t each = 0; each < tabs_.size(); ++each) {
        const bool chosen = each == static_cast<std::size_t>(tab);
        tabs_[each]->setIsChecked(chosen);
        views[each]->setVisible(chosen);
    }
    showEmptyNotice();
}

// Only the lots under way count down by the second; the others change when their cells are made again.
void SelectProductLayer::onUpdateTimer(float /*dt*/) {
    // Only cells between the grid's start and end index are updated, the end included. The size
    // check stops an index past the list: with three lots and a range from 0 to 4, cells 0, 1 and
    // 2 are updated.
    for (int index = ongoingView_->getStartIdx(); index <= ongoingView_->getEndIdx(); ++index) {
        if (index < static_cast<int>(ongoingList_.size())) ongoingView_->updateCellAtIndex(index);
    }
}

void SelectProductLayer::showHelp() {
    const auto popup = Popup::create(*this);
    popup->addButonClose();
    const auto rules = makeRef<Node>();
    const std::pair<const char*, float> lines[] = {{"titleauction", 20}, {"rules", 18},        {"auctionstep1", 19},
                                                   {"auctionstep2", 19}, {"auctionfinal", 20}, {"auctiondetailfb", 18}};
    // The lines are first stacked downwards from 0, each by its own wrapped height and a gap of 6,
    // because the total height is known only at the end.
    float y = 0;
    for (const auto& [key, size] : lines) {
        const auto line = rules->add(
            ui::label(ui::text(key), size).box(400, 0, HAlign::Left).color(ui::kBodyNavy).anchor(0, 1).at(0, y));
        y -= line->getContentSize().height + 6;
    }
    rules->setContentSize({400, -y});
    for (const Ref<Node>& line : rules->getChildren()) line->setPosition(line->getPosition() + Point{0, -y});
    popup->addContent(rules);
}

void SelectProductLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

void SelectProductLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Auction, AuctionSubcommand::Products)) {
        // One answer renews both lists of lots, and they must be copied before the reloads, which
        // read them.
        takeProducts();
        ongoingView_->reloadData();
        upcomingView_->reloadData();
        showEmptyNotice();
    } else if (event.is(MessageCommand::Auction, AuctionSubcommand::AllNewPrizes)) {
        winnersList_ = QNAuctionManager::getInstance()->getAllTopWinners();
        winnersView_->reloadData();
        showEmptyNotice();
    } else {
        SideGameLayer::onProcessReceive(event);
    }
}

int SelectProductLayer::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case kOngoingTag: return static_cast<int>(ongoingList_.size());
        case kUpcomingTag: return static_cast<int>(upcomingList_.size());
        case kWinnersTag: return static_cast<int>(winnersList_.size());
        default: return 0;
    }
}

// Winners get the same cell size as lots.
Size SelectProductLayer::cellSize(TableView& /*table*/, int /*index*/) {
    return KVProduct::kSize;
}

// Lists ask for cells before they have their tags, so a recycled cell may hold the other kind.
Ref<TableViewCell> SelectProductLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    const auto i = static_cast<std::size_t>(index);
    if (table.getTag() == kWinnersTag) {
        // A cell is reused only if it already holds a winner's panel; otherwise a new one is made.
        if (!cell || !cell->getChildByTag<KVWinner>(kCellTag)) {
            cell = makeRef<TableViewCell>();
            cell->add(ui::make<KVWinner>().tag(kCellTag).at(0, 10));
        }
        cell->getChildByTag<KVWinner>(kCellTag)->setWinnerInfo(winnersList_[i].get());
        return cell;
    }
    if (!cell || !cell->getChildByTag<KVProduct>(kCellTag)) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVProduct>().tag(kCellTag));
    }
    // A grid without a known tag is treated as the running lots, and the size check below covers
    // an index that this list doesn't have.
    const auto& list = table.getTag() == kUpcomingTag ? upcomingList_ : ongoingList_;
    if (i < list.size()) cell->getChildByTag<KVProduct>(kCellTag)->setProduct(list[i].get());
    return cell;
}

// Running lots open their own screen and winners the prizes of their closed lot. A tap on a coming
// lot does nothing, and the index is checked against the present list before it is used.
void SelectProductLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    const auto index = static_cast<std::size_t>(cell.getIdx());
    if (table.getTag() == kOngoingTag && index < ongoingList_.size()) {
        ui::playButtonSound();
        MainScene::show<DetailProduct>(ongoingList_[index]);
    } else if (table.getTag() == kWinnersTag && index < winnersList_.size()) {
        ui::playButtonSound();
        addChild(makeRef<DetailPrizePopup>(winnersList_[index]->getProductID()), ui::kDialogZ);
    }
}

}  // namespace tovin
