/*
 * Asks the server for friends, lists them in a grid and sends an invitation to each one ticked. A
 * reply fills guests_, and the grid draws its cells from there by index. The ticks are kept in
 * guests_ and the check boxes only mirror them, so a choice survives when a cell scrolls away and
 * is reused. Single taps and the check-all box both go through setTicked, which keeps the two in
 * step.
 */
#include "Rooms/InvitePlayPopup.h"

#include "CustomControl/KVInvitePlay.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Subcommands.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kFriendsToList = 10;
constexpr int kGridTag = 1;
constexpr int kRowTag = 1;

// Relies on cellAtIndex having put a row with this tag into every cell it makes; the result is
// dereferenced unchecked.
KVInvitePlay& rowOf(const TableViewCell& cell) {
    return *cell.getChildByTag<KVInvitePlay>(kRowTag);
}

}  // namespace

void InvitePlayPopup::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::label(ui::text("inviteplay"), 30).color(ui::kBodyNavy).at(480, 550));
    grid_ = add(ui::place(KVGridView::create(this, {650, 250})).at(140, 170).tag(kGridTag));
    grid_->setDelegate(this);
    waitAnimation_ = add(rooms::waitAnimation().at(ui::kCenter));
    addCheckAll();
    addButtons();

    // Sent last, because the reply's handler uses the grid and the wait animation.
    sendRequest(FriendMessageFactory::findFriendNotInRoomListMessage(kFriendsToList, true));
    hint_.showIfPending(*this, {570, 460}, 6);
}

void InvitePlayPopup::addCheckAll() {
    add(ui::label(ui::text("checkall"), 30).color(ui::kBodyNavy).anchor(0.5, 0).at(480, 450));
    checkAll_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png").at(550, 450));
    checkAll_->setIsChecked(false);
    checkAll_->addHandler(ControlEvent::ValueChanged, [this] { checkAllValueChangedAction(); });
}

void InvitePlayPopup::addButtons() {
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &InvitePlayPopup::closeTouchUpInsideAction));
    add(ui::button("UI/newredminibtn.png")
            .pressed("UI/newredminibtn_tap.png")
            .size({160, 60})
            .title(ui::label(ui::text("invite"), 30))
            .titleAnchor(0.5F, 0.35F)
            .anchor(0.5, 0)
            .at(460, 90)
            .z(1)
            .onTap(this, &InvitePlayPopup::inviteTouchUpInsideAction));
}

void InvitePlayPopup::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::Friend, FriendSubcommand::Find) &&
        !event.is(MessageCommand::Friend, FriendSubcommand::FindNotInRoom)) {
        return;
    }
    waitAnimation_->setVisible(false);
    // A new reply replaces the whole list, so ticks made on the old one are dropped.
    guests_.clear();
    for (const auto& person : QNFriendManager::getInstance()->getSearchList()) guests_.push_back({copyOf(person)});
    grid_->reloadData();
}

Ref<TableViewCell> InvitePlayPopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVInvitePlay>().tag(kRowTag));
    }
    // A reused cell still shows its former guest, so both the person and the tick are set every
    // time.
    rowOf(*cell).setUserInfo(guests_[index].person.get());
    rowOf(*cell).setIsChecked(guests_[index].ticked);
    return cell;
}

void InvitePlayPopup::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= numberOfCells(table)) return;
    ui::playButtonSound();
    setTicked(index, !guests_[index].ticked);
}

void InvitePlayPopup::setTicked(int index, bool ticked) {
    guests_[index].ticked = ticked;
    // A guest without a cell at the moment has just the stored tick changed; cellAtIndex shows it
    // once the row gets a cell.
    if (const TableViewCell* cell = grid_->getCell(index)) rowOf(*cell).setIsChecked(ticked);
}

void InvitePlayPopup::checkAllValueChangedAction() {
    ui::playButtonSound();
    // Gives every guest the box's new state instead of flipping each one: with one of three
    // already ticked, ticking the box leaves all three ticked.
    for (int index = 0; index < numberOfCells(*grid_); ++index) setTicked(index, checkAll_->getIsChecked());
    // Moves the hint on to the invite button, which stands at {460, 90}.
    hint_.moveTo({460, 120});
}

// Sends one request per ticked guest. The hint is finished before the popup leaves its parent,
// since it is a member of the popup.
void InvitePlayPopup::inviteTouchUpInsideAction() {
    ui::playButtonSound();
    for (const Guest& guest : guests_) {
        if (guest.ticked) sendRequest(GameRoomMessageFactory::inviteRoomMessage(0, guest.person->getFriendID()));
    }
    QNSetting::getInstance()->postToast(ui::text("invitewait"));
    hint_.finish();
    removeFromParent();
}

}  // namespace tovin
