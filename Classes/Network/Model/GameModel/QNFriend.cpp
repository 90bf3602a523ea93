/*
 * Reads friends and offered players from the same three fields. Both parsers create their own
 * class first and then share read, since the fields are private to QNNewFriend.
 */
#include "Network/Model/GameModel/QNFriend.h"

namespace tovin {

void QNNewFriend::read(Message& message) {
    friendId_ = message.readInt();
    userName_ = message.readStringUTF();
    avatar_ = message.readInt();
}

Ref<QNNewFriend> QNNewFriend::parseNewFriend(Message& message) {
    auto player = makeRef<QNNewFriend>();
    player->read(message);
    return player;
}

Ref<QNFriend> QNFriend::parseFriend(Message& message) {
    auto player = makeRef<QNFriend>();
    player->read(message);
    return player;
}

}  // namespace tovin
