/*
 * Asks the server for suggested players on opening and fills the check list when the reply
 * arrives. Confirming sends an invitation for each ticked player and closes the popup.
 */
#include "Social/AddFriendPopup.h"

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
    // The event just signals the reply; the players are read from the manager.
    showPlayers(QNFriendManager::getInstance()->getSuggestList());
}

void AddFriendPopup::okTouchUpInsideAction() {
    for (int index = 0; index < static_cast<int>(players().size()); ++index) {
        if (isTicked(index))
            sendRequest(FriendMessageFactory::inviteFriendDirectMessage(players()[index]->getFriendID()));
    }
    // Closes without waiting for replies, even when nobody was ticked.
    removeFromParent();
}

}  // namespace tovin
