/*
 * Files each private line in the conversation with the other party, and global lines under a
 * single channel.
 */
#include "Network/Manager/QNChatManager.h"

#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// A sender who is not a friend has no entry to mark, but the toast is raised all the same.
void announce(const QNUserChatMessage& line) {
    if (const auto sender = QNFriendManager::getInstance()->getFriend(line.getSenderID())) {
        sender->setNotifyChat(true);
        sender->setIsChat(true);
    }
    QNSetting::getInstance()->postToast(line.getUserName() + ": " + line.getContent());
}

}  // namespace

void QNChatManager::addChatMessage(const Ref<QNUserChatMessage>& line) {
    if (!line) return;
    const bool mine = QNProfileManager::getInstance()->isMe(line->getSenderID());
    if (!mine) announce(*line);
    // If the player is 7, a line from 7 to 9 and the answer from 9 to 7 both go under key 9, which
    // keeps the conversation in one list.
    getChatMessages(mine ? line->getReceiverId() : line->getSenderID()).push_back(line);
}

void QNChatManager::addGlobalChatMessage(const Ref<QNGlobalChatMessage>& line) {
    if (line) getGlobalChatMessages(kGlobalChannel).push_back(line);
}

}  // namespace tovin
