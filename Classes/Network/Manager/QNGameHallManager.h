// Holds what the lobby lists: rooms, channels, events, messages and rankings.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/GameChannel.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Network/Model/GameModel/QNGameEvent.h"
#include "Network/Model/GameModel/QNRankingProfile.h"
#include "Network/ReplyOrder.h"
#include "Network/TopUp/StoreItems.h"

namespace tovin {

class QNGameHallManager : public Manager<QNGameHallManager> {
public:
    // Appends, in place of any room with the same ids. Null is ignored.
    void addRoom(Ref<GameRoom> room);
    void removeRoom(int groupId, int channelId, int roomId);
    Ref<GameRoom> getRoom(int groupId, int channelId, int roomId) const;
    // Copies of a channel's rooms.
    List<GameRoom> getRoomList(int groupId, int channelId) const;
    // A group's rooms themselves.
    List<GameRoom> getRoomList(int groupId) const;
    List<GameRoom>& getRoomList() { return roomList_; }
    void clearRoomList() { roomList_.clear(); }
    // The requests for all rooms, which the lobby and every room list make, and their replies.
    ReplyOrder& roomListOrder() { return roomListOrder_; }

    // Appends, in place of any channel with the same ids. Null is ignored.
    void addChannel(Ref<GameChannel> channel);
    void removeChannel(int groupId, int channelId);
    Ref<GameChannel> getChannel(int groupId, int channelId) const;
    List<GameChannel>& getChannelList() { return channelList_; }
    void clearChannelList() { channelList_.clear(); }

    List<QNGameEvent>& getEventList() { return eventList_; }
    List<QNGameEvent>& getMessList() { return messList_; }
    // These remove the last entry with that id.
    void removeEventList(int eventId);
    void removeMessList(int eventId);

    // Each ranking ends with the own player's row.
    List<QNRankingProfile>& getTopPlayerList() { return topPlayerList_; }
    List<QNRankingProfile>& getTopHorseList() { return topHorseList_; }
    List<QNRankingProfile>& getTopKenList() { return topKenList_; }
    List<QNRankingProfile>& getTopFamePointList() { return topFamePointList_; }

    List<QNAndroidIABItem>& getAndroidIABItemList() { return androidItems_; }
    List<QNIOSIAPItem>& getIOSIAPItemList() { return iosItems_; }

private:
    List<GameRoom> roomList_;
    ReplyOrder roomListOrder_;
    List<GameChannel> channelList_;
    List<QNGameEvent> eventList_;
    List<QNGameEvent> messList_;
    List<QNRankingProfile> topPlayerList_;
    List<QNRankingProfile> topHorseList_;
    List<QNRankingProfile> topKenList_;
    List<QNRankingProfile> topFamePointList_;
    List<QNAndroidIABItem> androidItems_;
    List<QNIOSIAPItem> iosItems_;
};

}  // namespace tovin
