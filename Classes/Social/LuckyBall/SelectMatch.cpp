/*
 * Lists the matches of one tournament in a grid and opens the rates of the one touched. The layer
 * works on its own copy of the match list, taken on entry and again when a new league arrives. The
 * grid reads its count and its cells from that copy, so each change of it is followed by
 * reloadData. A one-second timer redraws the visible cells to move their clocks.
 */
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Screen/Routes.h"
#include "Social/LuckyBall/BetLog.h"
#include "Social/LuckyBall/DeviceClock.h"
#include "Social/LuckyBall/FootballCells.h"
#include "Social/LuckyBall/SelectRate.h"
#include "Social/LuckyBall/SelectTour.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kGridTag = 2;
constexpr int kCellTag = 123;

}  // namespace

void SelectMatch::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    addChild(makeRef<SelectMatchLayer>(tourID_));
}

SelectMatchLayer::~SelectMatchLayer() {
    QNLog::writeLog("killed select room layer\n");
}

void SelectMatchLayer::goBack() {
    // With two or more tournaments there is a choice to go back to; with one or none the way leads
    // straight to the main menu.
    if (LuckyBallManager::getInstance()->getAllKeysTournament().size() >= 2) {
        routes::showLuckyBall();
    } else {
        routes::showMainMenu();
    }
}

void SelectMatchLayer::onEnter() {
    SideGameLayer::onEnter();
    schedule("refresh", 1, [this](float dt) { refresh(dt); });
    takeMatches();
    addBackdrop();
    luckyball::addHeader(*this, [this] { closeTouchUpInsideAction(); });

    grid_ = add(ui::place(KVGridView::create(this, {ui::kWidth - 100, 420})).at(50, 70).tag(kGridTag));
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->setDelegate(this);
    grid_->reloadData();

    const auto tour = add(ui::make<KVTour>().anchor(0, 0).at(180, 420));
    tour->hideName();
    // setTour ignores a null pointer, so a tournament that is not found leaves its picture out.
    tour->setTour(LuckyBallManager::getInstance()->getTournamentInfo(tourID_).get());

    betlog_ = add(ui::button("UI/blue.png")
                      .pressed("UI/blue_tap.png")
                      .title(ui::label(ui::text("betlog"), 30))
                      .titleAnchor(0.5F, 0.4F)
                      .anchor(0.5, 0)
                      .at(ui::kCenter.x, 0)
                      .onTap(this, &SelectMatchLayer::betlogTouchUpInsideAction));
    addKen({720, 630});
    addChats();
}

void SelectMatchLayer::takeMatches() {
    const List<LBMatch>* matches = LuckyBallManager::getInstance()->getMatchList(tourID_);
    // No list counts as an empty one, so the matches of an earlier list do not stay on show.
    matches_ = matches ? *matches : List<LBMatch>{};
}

void SelectMatchLayer::onProcessReceive(const SceneEvent& event) {
    // The league event ends here; the KEN and chat events go on to the base class.
    if (!luckyball::isNewLeague(event)) return SideGameLayer::onProcessReceive(event);
    takeMatches();
    grid_->reloadData();
}

void SelectMatchLayer::refresh(float /*dt*/) {
    luckyball::redrawVisible(*grid_);
}

void SelectMatchLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    goBack();
}

void SelectMatchLayer::betlogTouchUpInsideAction() {
    ui::playButtonSound();
    addChild(makeRef<BetLog>(tourID_), ui::kDialogZ);
}

int SelectMatchLayer::numberOfCells(TableView& /*table*/) {
    return static_cast<int>(matches_.size());
}

Size SelectMatchLayer::cellSize(TableView& /*table*/, int /*index*/) {
    return KVMatch::kSize;
}

Ref<TableViewCell> SelectMatchLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVMatch>().tag(kCellTag));
    }
    // A reused cell already holds its KVMatch, found again by the tag, and just gets another
    // match.
    cell->getChildByTag<KVMatch>(kCellTag)->setMatch(matches_[static_cast<std::size_t>(index)].get());
    return cell;
}

// Bets close ten minutes before kick-off.
void SelectMatchLayer::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= static_cast<int>(matches_.size())) return;
    ui::playButtonSound();
    const LBMatch& match = *matches_[static_cast<std::size_t>(index)];
    // With kick-off at 10000 a touch at 9399 still opens the rates, as the sum is 9999; at 9400 it
    // is 10000, and the touch only makes its sound.
    if (deviceSeconds() + SelectRate::kBettingCloses >= match.getStartTime()) return;
    // The dialog has a button of its own for the bets, right above this one.
    const auto rates = addChild(makeRef<SelectRate>(match.getTourID(), match.getMatchID()), ui::kDialogZ);
    betlog_->setVisible(false);
    // SelectRate calls this from onExit, so the button returns whichever way the dialog goes. The
    // callback holds its own reference to the button.
    rates->whenClosed([button = betlog_] { button->setVisible(true); });
}

}  // namespace tovin
