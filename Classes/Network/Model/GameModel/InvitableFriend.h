// A friend on a social network who can be invited to the game.
#pragma once

#include <string>
#include <utility>

namespace tovin {

class InvitableFriend {
public:
    const std::string& getFriendID() const { return friendId_; }
    void setFriendID(std::string friendId) { friendId_ = std::move(friendId); }
    const std::string& getAvatar() const { return avatar_; }
    void setAvatar(std::string avatar) { avatar_ = std::move(avatar); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string friendId_;
    std::string avatar_;
    std::string name_;
};

}  // namespace tovin
