/*
 * Lists the player's horses and opens a QNConsume dialog for the one touched. Entering the scene
 * builds the list and sends three requests, but only the MyHorses event fills horses_, reloads the
 * list and ends the waiting. A cell's index is an index into horses_, so the two must change
 * together. One info card serves all rows: a press moves it beside the row and fills it, and the
 * release hides it.
 */
#include "FarmPanels/Work/QNSelectConsume.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/Work/QNConsume.h"
#include "FarmPanels/Work/QNHorseConsume.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Subcommands.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;

}  // namespace

void QNSelectConsume::onEnter() {
    DialogLayer::onEnter();
    add(ui::ninePatch("farm/bgpopup.png").size({480, 300}).anchor(0.5F, 0.5F).at(ui::kCenter));
    add(ui::bitmapLabel(ui::text("selectconsume"), "fonts/bluefont.fnt", 440).anchor(0.5F, 0.5F).at(480, 445));
    list_ = add(ui::place(KVGridView::create(this, {480, 300})).at(240, 170).tag(kListTag));
    list_->setDirection(ScrollDirection::Horizontal);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(705, 455)
            .scale(0.6F)
            .z(3)
            .onTap(this, &QNSelectConsume::exitTouchUpInsideAction));
    horseInfo_ = add(ui::make<QNFarmHorseInfo>().z(10).hidden());

    // The requests go out once list_ and horseInfo_ exist, because the event that fills the list
    // uses list_ without checking it.
    sendRequest(QNMarketMessageFactory::listHorseAsGift());
    sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage());
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    showWaiting();
}

void QNSelectConsume::show(const Ref<QNCell>& cell) {
    cell_ = cell;
    setScale(0);
    // Grows from nothing to 1.05 in 0.3 seconds, then settles at 1 in another 0.1.
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
}

void QNSelectConsume::hide() {
    removeFromParent();
}

void QNSelectConsume::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

void QNSelectConsume::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall, HallSubcommand::MyHorses)) return;
    horses_ = QNConsume::newestFirst();
    list_->reloadData();
    dismissWaiting();
}

Ref<TableViewCell> QNSelectConsume::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    // A dequeued cell already carries its QNHorseConsume, found by kRowTag, and only needs another
    // horse.
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<QNHorseConsume>().tag(kRowTag).at(10, 45));
    }
    cell->getChildByTag<QNHorseConsume>(kRowTag)->setHorse(*horses_[index]);
    return cell;
}

void QNSelectConsume::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // The next dialog is added to this one's parent, so a touch that comes after hide has no
    // parent to use and is ignored.
    if (index < 0 || index >= numberOfCells(table) || !getParent()) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
    // The horse id and the parent are both used before hide, which detaches this dialog and may
    // release it.
    getParent()->addChild(makeRef<QNConsume>(horses_[index]->horseId), ui::kDialogZ);
    hide();
}

void QNSelectConsume::tableCellHighlight(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= std::ssize(horses_)) return;
    const Point row = cell.getPosition() + list_->getContentOffset();
    // The content offset turns the cell's place in the scrolled content into its place in the
    // list's view. Unscrolled, a cell at 220 puts the card at 240 + 220 + 200 = 660; the limit
    // keeps its x at least 190 points short of the screen's width.
    horseInfo_->setPosition(
        {std::min(list_->getPosition().x + row.x + 200, ui::kWidth - 190), list_->getPosition().y + row.y + 150});
    horseInfo_->setInfo(*horses_[index]);
    horseInfo_->setVisible(true);
}

void QNSelectConsume::tableCellUnhighlight(TableView& /*table*/, TableViewCell& /*cell*/) {
    horseInfo_->setVisible(false);
}

}  // namespace tovin
