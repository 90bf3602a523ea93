// A friend, and a player who is offered as one.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The message supplies only the id, name and avatar. The two chat flags are local state that
// starts as false and changes through the setters, so parsing a player anew does not carry them
// over.
class QNNewFriend : public Model<QNNewFriend> {
public:
    static Ref<QNNewFriend> parseNewFriend(Message& message);

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string userName) { userName_ = std::move(userName); }
    int getFriendID() const { return friendId_; }
    void setFriendID(int friendId) { friendId_ = friendId; }
    int getAvatar() const { return avatar_; }
    void setAvatar(int avatar) { avatar_ = avatar; }
    // A private line of theirs has not been read yet.
    bool getNotifyChat() const { return notifyChat_; }
    void setNotifyChat(bool notifyChat) { notifyChat_ = notifyChat; }
    bool getIsChat() const { return isChat_; }
    void setIsChat(bool isChat) { isChat_ = isChat; }

protected:
    // Protected so that QNFriend can fill in the fields it inherits but cannot reach.
    void read(Message& message);

private:
    std::string userName_;
    int friendId_ = 0;
    int avatar_ = 0;
    bool notifyChat_ = false;
    bool isChat_ = false;
};

// Naming QNFriend to Model again makes copyWithZone build a QNFriend; the inherited version would
// return a QNNewFriend and lose the online flag.
class QNFriend : public Model<QNFriend, QNNewFriend> {
public:
    static Ref<QNFriend> parseFriend(Message& message);

    bool getOnline() const { return online_; }
    void setOnline(bool online) { online_ = online; }

private:
    // Not part of the parsed record: a friend counts as offline until setOnline is called.
    bool online_ = false;
};

}  // namespace tovin
