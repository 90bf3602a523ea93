/*
 * Fills the tick list from a page that the host leaves in UserDefault, and hands the ticked ids
 * back to the host. When there is nothing to show, loadData asks the host for a page; the answer
 * comes to callbackInvitableFB, which loads again after a short delay. After an invitation
 * callbackRequestFB adds the ids to "request_fb", and the next load leaves those people out. Row
 * numbers, ticks and friends_ share one index.
 */
#include "Social/InvitableFriendPopup.h"

#include "Engine/Services/UserDefault.h"
#include "Network/Model/GameModel/InvitablePage.h"
#include "Social/KVInviteFBPlay.h"
#include "Support/Host.h"
#include "Support/PlatformHelper.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using namespace platform_command;

constexpr float kReloadDelay = 0.5F;

}  // namespace

InvitableFriendPopup::InvitableFriendPopup() {
    PlatformHelper::getInstance()->callbackInvitableFB(this);
}

void InvitableFriendPopup::onEnter() {
    DialogLayer::onEnter();
    addFrame(ui::text("invite"));
    counter_ = add(ui::label(ui::text("select_friends") + "0", 30).color(ui::kBodyNavy).at(650, 100));
    PlatformHelper::getInstance()->callPlatformCommand(kCheckList, "");
    loadData();
}

void InvitableFriendPopup::loadData() {
    setWaiting(true);
    const auto invited = split(UserDefault::getString("request_fb"), ",", true);
    const auto page = parseInvitablePage(UserDefault::getString("invitable"));
    // Without a readable page the host is asked for one with an empty argument, and the waiting
    // sign stays up until a later load finds friends.
    if (!page) {
        PlatformHelper::getInstance()->callPlatformCommand(kInvitableFriends, "");
        return;
    }
    friends_.clear();
    for (const InvitableFriend& person : *page) {
        if (!std::ranges::count(invited, person.getFriendID())) friends_.push_back(person);
    }
    // friends_ is filled before the rows are set, because cellAtIndex looks up friends_ by row.
    // The new rows start unticked, so "check all" and the counter are reset with them.
    setRowCount(static_cast<int>(friends_.size()));
    uncheckAll();
    ticksChanged();
    if (!friends_.empty()) {
        setWaiting(false);
    } else {
        // Reached when the page is empty or everyone on it was invited already: the host gets the
        // stored "invitable_after" to go on from.
        PlatformHelper::getInstance()->callPlatformCommand(kInvitableFriends,
                                                           UserDefault::getString("invitable_after"));
    }
}

Ref<TableViewCell> InvitableFriendPopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVInviteFBPlay>().tag(kRowTag));
    }
    auto* row = cell->getChildByTag<KVInviteFBPlay>(kRowTag);
    row->setUserInfo(friends_.at(index));
    row->setIsChecked(isTicked(index));
    return cell;
}

void InvitableFriendPopup::showTick(TableViewCell& cell, bool ticked) {
    cell.getChildByTag<KVInviteFBPlay>(kRowTag)->setIsChecked(ticked);
}

void InvitableFriendPopup::ticksChanged() {
    // The counter does not exist until onEnter has built it, hence the test.
    if (counter_) counter_->setString(ui::text("select_friends") + intToString(tickedCount()));
}

void InvitableFriendPopup::okTouchUpInsideAction() {
    std::vector<std::string> ids;
    for (int index = 0; index < static_cast<int>(friends_.size()); ++index) {
        if (isTicked(index)) ids.push_back(friends_[index].getFriendID());
    }
    // Kept as a member because callbackRequestFB records these ids rather than its own argument.
    // Ticks on the ids 5 and 8 give "5,8".
    lastInvitation_ = fmt::to_string(fmt::join(ids, ","));
    PlatformHelper::getInstance()->callPlatformCommand(kInviteFriends, lastInvitation_);
}

void InvitableFriendPopup::callbackInvitableFB(const std::string& /*page*/) {
    loadLater();
}

void InvitableFriendPopup::callbackRequestFB(const std::string& /*ids*/) {
    const std::string before = UserDefault::getString("request_fb");
    // Appends with a comma unless nothing was stored: "5,8" followed by an invitation of "12"
    // becomes "5,8,12".
    UserDefault::setString("request_fb", before.empty() ? lastInvitation_ : before + "," + lastInvitation_);
    loadLater();
}

void InvitableFriendPopup::loadLater() {
    runAction(act::after(kReloadDelay, [this] { loadData(); }));
}

}  // namespace tovin
