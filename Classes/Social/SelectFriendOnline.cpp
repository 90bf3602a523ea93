#include "Social/SelectFriendOnline.h"

#include "CustomControl/KVInvitePlay.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"

namespace tovin {

void SelectFriendOnline::onEnter() {
    DialogLayer::onEnter();
    addFrame("");
    search_ = add(ui::make<EditBox>(Size{300, 50}, "UI/text_box.png").at(300, 450));
    search_->setFont(ui::kFont, 30);
    search_->setMaxLength(60);
    add(ui::button("UI/Find_icon.png").at(650, 450).onTap(this, &SelectFriendOnline::searchTouchUpInsideAction));
    sendRequest(FriendMessageFactory::getFriendListMessage(0, 500));
    sendRequest(FriendMessageFactory::syncFriendListOnlineStatusMessage());
}

void SelectFriendOnline::onProcessReceive(const SceneEvent& event) {
    auto* friends = QNFriendManager::getInstance();
    if (event.is(MessageCommand::Friend, FriendSubcommand::FriendList)) {
        setWaiting(false);
        const auto online = friends->getFriendOnlineList();
        show({online.begin(), online.end()});
    } else if (event.is(MessageCommand::Friend, FriendSubcommand::Find)) {
        show(friends->getSearchList());
    }
}

void SelectFriendOnline::show(List<QNNewFriend> players) {
    players_ = std::move(players);
    setRowCount(static_cast<int>(players_.size()));
}

void SelectFriendOnline::searchTouchUpInsideAction() {
    ui::playButtonSound();
    if (!search_->getText().empty())
        return sendRequest(FriendMessageFactory::findFriendListMessage(search_->getText()));
    const auto online = QNFriendManager::getInstance()->getFriendOnlineList();
    show({online.begin(), online.end()});
}

Ref<TableViewCell> SelectFriendOnline::cellAtIndex(TableView& table, int index) {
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

void SelectFriendOnline::showTick(TableViewCell& cell, bool ticked) {
    cell.getChildByTag<KVInvitePlay>(kRowTag)->setIsChecked(ticked);
}

void SelectFriendOnline::okTouchUpInsideAction() {
    for (int index = 0; index < static_cast<int>(players_.size()); ++index) {
        if (isTicked(index) && delegate_) delegate_->onSelectFriend(*players_[index]);
    }
    removeFromParent();
}

}  // namespace tovin
