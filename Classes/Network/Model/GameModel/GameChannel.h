// One channel of the lobby: the rooms that share its two ids.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameChannel : public Model<GameChannel> {
public:
    static Ref<GameChannel> parseChannel(Message& message);

    int groupId = 0;
    int channelId = 0;
    int spareValue1 = 0;
    int spareValue2 = 0;
    std::string name;
};

}  // namespace tovin
