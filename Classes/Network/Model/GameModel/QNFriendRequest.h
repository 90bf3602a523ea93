// A request for friendship, from the user id to the request id.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Both ids are plain ints, so the compiler cannot catch one passed for the other; take care which
// getter feeds a call. They are 0 until parsed or set, and so is the avatar.
class QNFriendRequest : public Model<QNFriendRequest> {
public:
    static Ref<QNFriendRequest> parseFriendRequest(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string userName) { userName_ = std::move(userName); }
    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }
    int getRequestID() const { return requestId_; }
    // Changes this object only; nothing is sent.
    void setRequestID(int requestId) { requestId_ = requestId; }
    int getAvatar() const { return avatar_; }
    void setAvatar(int avatar) { avatar_ = avatar; }

private:
    std::string userName_;
    int userId_ = 0;
    int requestId_ = 0;
    int avatar_ = 0;
};

}  // namespace tovin
