// One room, as the lobby and the join reply describe it.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameRoom : public Model<GameRoom> {
public:
    static Ref<GameRoom> parseRoom(Message& message);
    // The record of a join reply, which lacks the match money.
    static Ref<GameRoom> parseRoomOld(Message& message);
    // Only the three ids.
    static Ref<GameRoom> parseSimpleRoom(Message& message);

    bool hasIdentity(int group, int channel, int room) const {
        return groupId == group && channelId == channel && roomId == room;
    }
    int getMatchMoney() const { return matchMoney_; }
    void setMatchMoney(int matchMoney) { matchMoney_ = matchMoney; }

    int groupId = -1;
    int channelId = -1;
    int roomId = -1;
    int spareValue1 = 0;
    int spareValue2 = 0;
    int maxPlayers = 0;
    int betMoney = 0;
    int playerCount = 0;
    bool playing = false;
    std::string name;
    // Empty when the room is open.
    std::string password;

private:
    int matchMoney_ = 0;
};

}  // namespace tovin
