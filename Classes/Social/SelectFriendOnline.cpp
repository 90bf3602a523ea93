/*
 * Fills a single-choice check list with the friends who are online, or with the players found by a
 * name search. Entering asks the server for the friend list and their online status, and the
 * answers arrive in onProcessReceive, which reads the lists from QNFriendManager. OK passes the
 * ticked player to the delegate and closes.
 */
#include "Social/SelectFriendOnline.h"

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
    if (event.is(MessageCommand::Friend, FriendSubcommand::FriendList)) {
        setWaiting(false);
        showOnline();
    } else if (event.is(MessageCommand::Friend, FriendSubcommand::Find)) {
        showPlayers(QNFriendManager::getInstance()->getSearchList());
    }
}

void SelectFriendOnline::showOnline() {
    const auto online = QNFriendManager::getInstance()->getFriendOnlineList();
    showPlayers({online.begin(), online.end()});
}

void SelectFriendOnline::searchTouchUpInsideAction() {
    ui::playButtonSound();
    // An empty search box leads back to the online friends without asking the server.
    if (!search_->getText().empty())
        return sendRequest(FriendMessageFactory::findFriendListMessage(search_->getText()));
    showOnline();
}

void SelectFriendOnline::okTouchUpInsideAction() {
    for (int index = 0; index < static_cast<int>(players().size()); ++index) {
        // With nothing ticked the dialog just closes. The delegate is held weakly, so it may be
        // gone by now and is tested before the call.
        if (isTicked(index) && delegate_) delegate_->onSelectFriend(*players()[index]);
    }
    removeFromParent();
}

}  // namespace tovin
