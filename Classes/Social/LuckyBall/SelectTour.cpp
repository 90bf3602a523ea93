/*
 * Shows the tournaments in a grid and opens the matches of the one touched, and holds the helpers
 * that the other lucky ball screens share. The layer keeps just the tournaments' numbers; each
 * cell looks up its tournament by number when it is drawn. On entry and on a new league the
 * numbers are read again before reloadData, because the grid's count and indexes come from them.
 */
#include "Social/LuckyBall/SelectTour.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/LuckyBall/LuckyBallSubcommand.h"
#include "Screen/Routes.h"
#include "Social/LuckyBall/FootballCells.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kGridTag = 2;
constexpr int kCellTag = 123;
// KVTour is 200 by 220; the 30 more each way is split by the offset of 15 in cellAtIndex.
constexpr Size kTourCell{230, 250};

}  // namespace

namespace luckyball {

// The tournament and match layers both test their events with this and leave the rest to
// SideGameLayer.
bool isNewLeague(const SceneEvent& event) {
    return event.is(MessageCommand::LuckyBall, LuckyBallSubcommand::Tournaments);
}

void addHeader(Node& layer, std::function<void()> close) {
    layer.add(ui::picture("luckyball/banner.png").anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight));
    // Added after the banner, so it lies over it, with its top edge 14 below the top of the
    // screen.
    layer.add(ui::picture("luckyball/head.png").anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight - 14));
    layer.add(ui::closeButton().anchor(1, 1).at(ui::kWidth, ui::kHeight).z(1).onTap(std::move(close)));
}

void redrawVisible(KVGridView& grid) {
    // The end index is itself included: from 3 to 5 three cells are redrawn, and an end below the
    // start redraws none.
    for (int index = grid.getStartIdx(); index <= grid.getEndIdx(); ++index) grid.updateCellAtIndex(index);
}

}  // namespace luckyball

void SelectTour::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    addChild(makeRef<SelectTourLayer>());
}

void SelectTour::keyBackClicked() {
    routes::showMainMenu();
}

SelectTourLayer::~SelectTourLayer() {
    QNLog::writeLog("killed select room layer\n");
}

void SelectTourLayer::onEnter() {
    SideGameLayer::onEnter();
    tournaments_ = LuckyBallManager::getInstance()->getAllKeysTournament();
    addBackdrop();
    luckyball::addHeader(*this, [this] { closeTouchUpInsideAction(); });
    grid_ = add(ui::place(KVGridView::create(this, {ui::kWidth - 100, 270})).at(50, 220).tag(kGridTag));
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->setDelegate(this);
    grid_->reloadData();
    // The page says what it is for: the competitions alone are two badges on a meadow.
    add(ui::label(ui::text("luckyballhint"), 28).color(ui::kBodyNavy).box(700, 70).at(ui::kCenter.x, 170));
    addKen({720, 630});
    addChats();
}

void SelectTourLayer::onProcessReceive(const SceneEvent& event) {
    if (!luckyball::isNewLeague(event)) return SideGameLayer::onProcessReceive(event);
    tournaments_ = LuckyBallManager::getInstance()->getAllKeysTournament();
    grid_->reloadData();
}

void SelectTourLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

int SelectTourLayer::numberOfCells(TableView& /*table*/) {
    return static_cast<int>(tournaments_.size());
}

Size SelectTourLayer::cellSize(TableView& /*table*/, int /*index*/) {
    return kTourCell;
}

Ref<TableViewCell> SelectTourLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVTour>().tag(kCellTag).at(15, 15));
    }
    const auto tournament =
        LuckyBallManager::getInstance()->getTournamentInfo(tournaments_[static_cast<std::size_t>(index)]);
    // setTour returns at once on null, so the result of the lookup needs no check here.
    cell->getChildByTag<KVTour>(kCellTag)->setTour(tournament.get());
    return cell;
}

void SelectTourLayer::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    // An index outside the present list is dropped before it could read past tournaments_.
    if (index < 0 || index >= static_cast<int>(tournaments_.size())) return;
    ui::playButtonSound();
    routes::showLuckyBallMatches(tournaments_[static_cast<std::size_t>(index)]);
}

}  // namespace tovin
