/*
 * Reads global and private chat lines, which differ in their two leading ints and share the rest
 * through readDetails.
 */
#include "Network/Model/GameModel/ChatLine.h"

namespace tovin {

// Has to run after both ids have been read, since it takes up the message where they end.
void ChatLine::readDetails(Message& message) {
    userName_ = message.readStringUTF();
    avatar_ = message.readInt();
    createDate_ = message.readLong();
    content_ = message.readStringUTF();
}

Ref<QNGlobalChatMessage> QNGlobalChatMessage::parseGlobalChatMessage(Message& message) {
    auto line = makeRef<QNGlobalChatMessage>();
    line->setGameID(message.readInt());
    line->setSenderID(message.readInt());
    line->readDetails(message);
    return line;
}

// The sender comes first here, whereas a global line has its channel before the sender.
Ref<QNUserChatMessage> QNUserChatMessage::parseUserChatMessage(Message& message) {
    auto line = makeRef<QNUserChatMessage>();
    line->setSenderID(message.readInt());
    line->setReceiverId(message.readInt());
    line->readDetails(message);
    return line;
}

}  // namespace tovin
