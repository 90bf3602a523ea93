// One line of a room's chat.
#pragma once

#include <string>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

class GameChatMessage : public Model<GameChatMessage> {
public:
    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }

    std::string userName;
    std::string content;

private:
    int userId_ = 0;
};

}  // namespace tovin
