/*
 * Shows two sideways lists served by one data source, which tells them apart by tag. Touching a
 * match makes it the selected one, loads its bets from LuckyBallManager and redraws both lists.
 * The bet cells compare their rate with the result of the selected match, so selected_, matchIDs_
 * and bets_ have to change together. A timer redraws the visible matches while the popup is open.
 */
#include "Social/LuckyBall/BetLog.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Social/LuckyBall/FootballCells.h"
#include "Social/LuckyBall/SelectTour.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kCellTag = 123;
constexpr Size kBetCell{200, 80};
constexpr Size kMatchCell{220, 180};

LuckyBallManager& cache() {
    return *LuckyBallManager::getInstance();
}

// A list asks for cells before it has its tag, so a recycled cell may hold the other list's view.
template <class View, class Make>
View& viewOf(TableView& table, Ref<TableViewCell>& cell, Make make) {
    // The view belongs to the cell, which is handed back through the reference parameter; the
    // caller fills the view and returns the cell. A new cell is made when there is none to reuse
    // or its view is of another type.
    cell = table.dequeueCell();
    if (!cell || !cell->getChildByTag<View>(kCellTag)) {
        cell = makeRef<TableViewCell>();
        cell->add(make().tag(kCellTag));
    }
    return *cell->getChildByTag<View>(kCellTag);
}

ui::Builder<KVGridView> sideways(Ref<KVGridView> grid) {
    grid->setDirection(ScrollDirection::Horizontal);
    return ui::place(std::move(grid));
}

}  // namespace

BetLog::~BetLog() {
    QNLog::writeLog("killed inventLayer layer\n");
}

void BetLog::onEnter() {
    DialogLayer::onEnter();
    schedule("refresh", 1, [this](float dt) { refresh(dt); });
    // The data is fetched before the grids exist, because they ask for their counts as they are
    // built. With no matches bets_ stays empty and both lists have no cells.
    matchIDs_ = cache().getBetMatchList(tourID_);
    selected_ = 0;
    if (!matchIDs_.empty()) bets_ = cache().getBetListWithMatch(tourID_, matchIDs_.front());

    add(ui::picture("UI/popup.png").at(ui::kCenter));
    betGrid_ = add(sideways(KVGridView::create(this, {600, 160})).at(160, 300).tag(kBetGrid));
    matchGrid_ = add(sideways(KVGridView::create(this, {600, 180})).at(160, 150).tag(kMatchGrid));
    for (const auto& grid : {betGrid_, matchGrid_}) {
        grid->setDelegate(this);
        // Asks again now that the tags are set. Until then a grid does not carry kBetGrid, so the
        // bet list was answered as if it were the match list.
        grid->reloadData();
    }
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &BetLog::closeTouchUpInsideAction));
    const auto tour = add(ui::make<KVTour>().tag(kCellTag).anchor(0, 0).at(200, 400));
    tour->hideName();
    tour->setTour(cache().getTournamentInfo(tourID_).get());
}

void BetLog::refresh(float /*dt*/) {
    // The bets are not redrawn here; they change when a match is chosen.
    luckyball::redrawVisible(*matchGrid_);
}

void BetLog::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

int BetLog::numberOfCells(TableView& table) {
    return static_cast<int>(table.getTag() == kBetGrid ? bets_.size() : matchIDs_.size());
}

Size BetLog::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kBetGrid ? kBetCell : kMatchCell;
}

Ref<TableViewCell> BetLog::cellAtIndex(TableView& table, int index) {
    return table.getTag() == kBetGrid ? betCell(table, index) : matchCell(table, index);
}

// The cup shows on the bets whose score was the final one.
Ref<TableViewCell> BetLog::betCell(TableView& table, int index) {
    Ref<TableViewCell> cell;
    auto& view = viewOf<KVRateBetLog>(table, cell, [] { return ui::make<KVRateBetLog>().scale(0.8F).at(20, 0); });
    const LBBet& bet = *bets_[static_cast<std::size_t>(index)];
    view.setBet(&bet);
    const auto match =
        matchIDs_.empty() ? nullptr : cache().getMatchInfo(tourID_, matchIDs_[static_cast<std::size_t>(selected_)]);
    const auto rate = cache().getRateInfo(bet.getTourID(), bet.getmatchID(), bet.getRateID());
    // A negative result on either side means no cup. A bet on 2-1 gets one when the match ended
    // 2-1, but not for 1-2, as both sides must agree.
    view.win(match && rate && match->getResultA() >= 0 && match->getResultB() >= 0 &&
             rate->getRateA() == match->getResultA() && rate->getRateB() == match->getResultB());
    return cell;
}

Ref<TableViewCell> BetLog::matchCell(TableView& table, int index) {
    Ref<TableViewCell> cell;
    auto& view = viewOf<KVMatchBetLog>(table, cell, [] {
        return ui::make<KVMatchBetLog>().anchor(0.5, 0.5).at(kMatchCell.width / 2, kMatchCell.height / 2);
    });
    view.setMatch(cache().getMatchInfo(tourID_, matchIDs_[static_cast<std::size_t>(index)]).get());
    view.select(index == selected_);
    return cell;
}

void BetLog::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // Touches on bets do nothing, and an index outside the list is dropped before it can reach
    // matchIDs_.
    if (table.getTag() != kMatchGrid || index < 0 || index >= static_cast<int>(matchIDs_.size())) return;
    ui::playButtonSound();
    chooseMatch(index);
}

void BetLog::chooseMatch(int index) {
    // Set before the reloads, since matchCell uses it for the highlight and betCell to find the
    // match. Likewise bets_ is replaced before its grid reloads, so that count and cells agree.
    selected_ = index;
    matchGrid_->reloadData();
    bets_ = cache().getBetListWithMatch(tourID_, matchIDs_[static_cast<std::size_t>(index)]);
    betGrid_->reloadData();
}

}  // namespace tovin
