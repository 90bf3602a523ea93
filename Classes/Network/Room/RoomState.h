// What every room manager holds, whatever the game: the room, the people in it, their chat and a few flags.
#pragma once

#include "Network/Model/GameModel/GameChatMessage.h"
#include "Network/Model/OrderedMap.h"
#include "Network/RoomRoster.h"

namespace tovin {

class RoomState : public RoomRoster {
public:
    // By user id.
    using Profiles = OrderedMap<int, GamePlayerProfile>;

    Ref<GameRoom> getGameRoom() const override { return gameRoom_; }
    virtual void setGameRoom(const Ref<GameRoom>& room) { gameRoom_ = room; }

    // The stored object itself; null when that user is not in the room.
    Ref<GamePlayerProfile> getPlayerProfile(int userId) const { return playerProfiles_.find(userId); }
    Ref<GamePlayerProfile> getCopyPlayerProfile(int userId) const override { return copyOf(getPlayerProfile(userId)); }
    const Profiles& getPlayerProfiles() const { return playerProfiles_; }
    std::vector<int> getProfileKeys() const override { return playerProfiles_.keys(); }
    // Null is ignored.
    virtual void setPlayerProfile(const Ref<GamePlayerProfile>& profile) = 0;
    virtual void removePlayerProfile(int userId) = 0;
    virtual void setRoomOwner(int userId);

    void addChatMessage(Ref<GameChatMessage> line) { chatMessages_.push_back(std::move(line)); }
    const List<GameChatMessage>& getChatMessages() const { return chatMessages_; }

    int getBackground() const { return background_; }
    void setBackground(int background) { background_ = background; }
    bool getRoomReady() const { return roomReady_; }
    void setRoomReady(bool roomReady) { roomReady_ = roomReady; }
    // Whether the own player only watches.
    bool getObserverGame() const { return observerGame_; }
    void setObserverGame(bool observerGame) { observerGame_ = observerGame; }
    // Whether the board is up to date with the game that is running.
    bool getGameBoardSynced() const { return gameBoardSynced_; }
    void setGameBoardSynced(bool gameBoardSynced) { gameBoardSynced_ = gameBoardSynced; }

    // Forgets the visit that has ended. The room itself stays until the next join.
    virtual void resetRoom() = 0;

protected:
    static void logAddedPlayer(const GamePlayerProfile& profile);

    Profiles playerProfiles_;
    List<GameChatMessage> chatMessages_;

private:
    Ref<GameRoom> gameRoom_;
    int background_ = 0;
    bool roomReady_ = false;
    bool observerGame_ = false;
    bool gameBoardSynced_ = false;
};

}  // namespace tovin
