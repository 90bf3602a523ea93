/*
 * Offers the scores of one match and leads from a touch to the stake dialog. The rates are copied
 * once on entry and the grid draws from that copy, with selected_ telling which cell bears the
 * mark. The match at the head is looked up anew every second so that its clock runs. On leaving
 * the screen, the dialog runs the callback set by whenClosed.
 */
#include "Social/LuckyBall/SelectRate.h"

#include "Dialog/Popup.h"
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Social/LuckyBall/BetLog.h"
#include "Social/LuckyBall/BetRate.h"
#include "Social/LuckyBall/SelectTour.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kGridTag = 1;
constexpr int kCellTag = 123;
// KVRate is 180 by 70, so the cell leaves 20 in width and 10 in height, and the offset of 10 and 5
// in cellAtIndex is half of each.
constexpr Size kRateCell{200, 80};

}  // namespace

SelectRate::~SelectRate() {
    QNLog::writeLog("killed inventLayer layer\n");
}

void SelectRate::onEnter() {
    DialogLayer::onEnter();
    schedule("refresh", 1, [this](float dt) { refresh(dt); });
    // Without a list rates_ stays empty and the grid has no cells.
    if (const List<LBRate>* rates = LuckyBallManager::getInstance()->getRateList(tourID_, matchID_)) rates_ = *rates;

    add(ui::picture("UI/popup.png").at(ui::kCenter));
    header_ = add(ui::make<KVMatchBetLog>().anchor(0.5, 0).at(480, 470));
    header_->setMatch(LuckyBallManager::getInstance()->getMatchInfo(tourID_, matchID_).get());
    grid_ = add(ui::place(KVGridView::create(this, {600, 320})).at(160, 150).tag(kGridTag));
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->setDelegate(this);
    grid_->reloadData();
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &SelectRate::closeTouchUpInsideAction));
    add(ui::button("UI/blue.png")
            .pressed("UI/blue_tap.png")
            .title(ui::label(ui::text("betlog"), 30))
            .titleAnchor(0.5F, 0.4F)
            .anchor(0.5, 0)
            .at(ui::kCenter.x, 50)
            .onTap(this, &SelectRate::betlogTouchUpInsideAction));
}

void SelectRate::onExit() {
    DialogLayer::onExit();
    // The callback is taken out of closed_ before it runs, so it runs at most once even if onExit
    // comes again.
    if (closed_) std::exchange(closed_, nullptr)();
}

void SelectRate::refresh(float /*dt*/) {
    header_->setMatch(LuckyBallManager::getInstance()->getMatchInfo(tourID_, matchID_).get());
}

void SelectRate::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void SelectRate::betlogTouchUpInsideAction() {
    ui::playButtonSound();
    addChild(makeRef<BetLog>(tourID_), ui::kDialogZ);
}

void SelectRate::notEnoughKenPopup() {
    Popup::createMessage(*this, TAG_POPUP_NOT_ENOUGH_KEN, ui::text("notenoughken"))->addButtonYesAndNo([this] {
        routes::openTopUp(*this);
    });
}

int SelectRate::numberOfCells(TableView& /*table*/) {
    return static_cast<int>(rates_.size());
}

Size SelectRate::cellSize(TableView& /*table*/, int /*index*/) {
    return kRateCell;
}

Ref<TableViewCell> SelectRate::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVRate>().tag(kCellTag).at(10, 5));
    }
    auto* rate = cell->getChildByTag<KVRate>(kCellTag);
    rate->setRate(rates_[static_cast<std::size_t>(index)].get());
    // Set both ways, since a reused cell may still bear the mark of another score.
    rate->setSelectRate(index == selected_);
    return cell;
}

void SelectRate::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= static_cast<int>(rates_.size())) return;
    ui::playButtonSound();
    // cellAtIndex compares with selected_, so it must change before the redraw that moves the
    // mark.
    selected_ = index;
    luckyball::redrawVisible(*grid_);
    // A player with 99 KEN gets the popup, one with 100 goes on to the stake; the score stays
    // marked in both cases.
    if (QNProfileManager::getInstance()->getMyProfile()->getKen() < kLeastKen) return notEnoughKenPopup();
    addChild(makeRef<BetRate>(tourID_, matchID_, rates_[static_cast<std::size_t>(index)]->getRateID()), ui::kDialogZ);
}

}  // namespace tovin
