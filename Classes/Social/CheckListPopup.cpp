/*
 * Runs a popup with a grid of rows to tick, either one at a time or any number with a box for all.
 * The ticks live in ticks_ and the cells only mirror them. addFrame must come first because it
 * makes the grid; setRowCount then clears the ticks and loads the rows, and ticksChanged follows
 * each change by the player.
 */
#include "Social/CheckListPopup.h"

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVInvitePlay.h"

namespace tovin {

void CheckListPopup::addFrame(const std::string& title) {
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    grid_ = add(ui::place(KVGridView::create(this, {650, 250})).at(140, 170).tag(1));
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->setIsZoonOnTouch(false);
    grid_->setDelegate(this);
    add(ui::label(title, 30).color(ui::kBodyNavy).at(480, 550));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &CheckListPopup::closeTouchUpInsideAction));
    add(ui::button("UI/okbtn.png").anchor(0.5, 0).at(480, 90).z(1).onTap([this] {
        ui::playButtonSound();
        okTouchUpInsideAction();
    }));
    waitAnimation_ = add(
        ui::animation("GameAnimation/wait.json", "GameAnimation/wait.atlas").looping("animation").at(ui::kCenter).z(2));
    // A list of one choice has no use for it.
    add(ui::label(ui::text("checkall"), 30).color(ui::kBodyNavy).anchor(1, 0).at(535, 450).visible(!isSingleChoice()));
    checkAll_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png").at(550, 450).visible(!isSingleChoice()));
    checkAll_->setIsChecked(false);
    checkAll_->addHandler(ControlEvent::ValueChanged, [this] { checkAllValueChangedAction(); });
}

void CheckListPopup::setRowCount(int count) {
    // A negative count is taken as 0. The ticks are resized before the reload because new cells
    // look up theirs.
    ticks_.assign(static_cast<std::size_t>(std::max(count, 0)), false);
    grid_->reloadData();
}

void CheckListPopup::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= numberOfCells(table)) return;
    ui::playButtonSound();
    if (isSingleChoice()) {
        // Ticking one row clears the others, and a tap on the row already ticked leaves it ticked.
        for (int each = 0; each < numberOfCells(table); ++each) setTicked(each, each == index);
    } else {
        setTicked(index, !ticks_[index]);
    }
    ticksChanged();
}

void CheckListPopup::setTicked(int index, bool ticked) {
    ticks_[index] = ticked;
    // A row without a cell at the moment keeps its tick in ticks_, and cellAtIndex shows it later.
    if (TableViewCell* cell = grid_->getCell(index)) showTick(*cell, ticked);
}

void CheckListPopup::checkAllValueChangedAction() {
    if (isSingleChoice()) return;
    for (int index = 0; index < numberOfCells(*grid_); ++index) setTicked(index, checkAll_->getIsChecked());
    // Called once after the loop, not for each row.
    ticksChanged();
}

void CheckListPopup::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void PlayerCheckListPopup::showPlayers(List<QNNewFriend> players) {
    players_ = std::move(players);
    setRowCount(static_cast<int>(players_.size()));
}

Ref<TableViewCell> PlayerCheckListPopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVInvitePlay>().tag(kRowTag));
    }
    auto* row = cell->getChildByTag<KVInvitePlay>(kRowTag);
    // A recycled cell still shows its former player and tick, so both are set again.
    row->setUserInfo(players_.at(index).get());
    row->setIsChecked(isTicked(index));
    return cell;
}

void PlayerCheckListPopup::showTick(TableViewCell& cell, bool ticked) {
    cell.getChildByTag<KVInvitePlay>(kRowTag)->setIsChecked(ticked);
}

}  // namespace tovin
