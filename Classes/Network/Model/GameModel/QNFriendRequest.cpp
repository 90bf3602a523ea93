/*
 * Reads one friend request from a message; the user id comes before the request id, and both are
 * ints, so their order matters.
 */
#include "Network/Model/GameModel/QNFriendRequest.h"

namespace tovin {

Ref<QNFriendRequest> QNFriendRequest::parseFriendRequest(Message& message) {
    auto request = makeRef<QNFriendRequest>();
    request->userId_ = message.readInt();
    request->requestId_ = message.readInt();
    request->userName_ = message.readStringUTF();
    request->avatar_ = message.readInt();
    return request;
}

}  // namespace tovin
