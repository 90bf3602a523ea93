#include "Social/AddFriendPopup.h"

#include "CustomControl/KVInvitePlay.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"

namespace tovin {
namespace {

constexpr int kSuggestions = 20;

}  // namespace

void AddFriendPopup::onEnter() {
    DialogLayer::onEnter();
    addFrame(ui::text("addfriend"));
    sendRequest(FriendMessageFactory::suggestFriendListMessage(kSuggestions));
}

void AddFriendPopup::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::Friend, FriendSubcommand::Suggestions)) return;
    setWaiting(false);
    players_ = QNFriendManager::getInstance()->getSuggestList();
    setRowCount(static_cast<int>(players_.size()));
}

Ref<TableViewCell> AddFriendPopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVInvitePlay>().tag(kRowTag));
    }
    auto* row = cell->getChildByTag<KVInvitePlay>(kRowTag);
    row->setUserInfo(players_.at(index).get());
    row->setIsChecked(isTicked(index));
    return cell;
}

void AddFriendPopup::showTick(TableViewCell& cell, bool ticked) {
    cell.getChildByTag<KVInvitePlay>(kRowTag)->setIsChecked(ticked);
}

void AddFriendPopup::okTouchUpInsideAction() {
    for (int index = 0; index < numberOfCells(grid()); ++index) {
        if (isTicked(index))
            sendRequest(FriendMessageFactory::inviteFriendDirectMessage(players_[index]->getFriendID()));
    }
    removeFromParent();
}

}  // namespace tovin
