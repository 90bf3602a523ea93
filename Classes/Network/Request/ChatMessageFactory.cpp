/*
 * Builds the chat requests. A private line is also put into the chat manager while its message is
 * built, so it shows without waiting for a reply; a global line is not.
 */
#include "Network/Request/ChatMessageFactory.h"

#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Fills in the sender from the stored profile, as the request itself carries only the peer and the
// text.
Ref<QNUserChatMessage> ownLine(int peerId, const std::string& text) {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    auto line = makeRef<QNUserChatMessage>();
    line->setSenderID(me->getUserId());
    line->setReceiverId(peerId);
    line->setContent(text);
    line->setUserName(me->getFullname());
    line->setAvatar(me->getAvatar());
    // This is the time of the device's clock, not one given by the server.
    line->setcreateDate(getCurrentTimeMS());
    return line;
}

}  // namespace

MessagePtr ChatMessageFactory::sendUserChatMessage(int peerId, const std::string& text) {
    QNChatManager::getInstance()->addChatMessage(ownLine(peerId, text));
    return makeMessage(MessageCommand::Chat, ChatSubcommand::UserMessage, peerId, text);
}

MessagePtr ChatMessageFactory::sendGlobalChatMessage(int /*channel*/, const std::string& text) {
    return makeMessage(MessageCommand::Chat, ChatSubcommand::GlobalMessage, QNChatManager::kGlobalChannel, text);
}

MessagePtr ChatMessageFactory::getGlobalChatMessageHistory(int /*channel*/) {
    return makeMessage(MessageCommand::Chat, ChatSubcommand::GlobalHistory, QNChatManager::kGlobalChannel);
}

}  // namespace tovin
