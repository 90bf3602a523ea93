// All open rooms of all games. A game's listed rooms are set up when somebody first asks for them, and again after use.
#pragma once

#include "LocalServer/Rooms/Room.h"

namespace tovin::server {

class RoomDirectory {
public:
    explicit RoomDirectory(Hub& hub) : hub_(hub), random_(hub.random.fork()) {}

    void addGame(GameKind kind);
    // Null for a game without rooms.
    const GameKind* findGame(int gameId) const;

    // These three throw closed rooms away, so no room may be at work when they are called.
    std::vector<Room*> roomsOf(const GameKind& kind);
    Room& open(const GameKind& kind, RoomSettings settings);
    // An open room that waits for players and suits the user's purse; null when the user can afford none.
    Room* findQuickRoom(const GameKind& kind, int userId);

    // The room that a person sits or watches in, or null.
    Room* roomOf(int userId) const;
    // The highest listed stake that the user can comfortably play for; else the lowest.
    int suitableStake(const GameKind& kind, int userId) const;

private:
    struct Game {
        GameKind kind;
        // Listed rooms keep their ids, so that a list stays good after one of them was used.
        int firstListedId;
    };

    void sweep();
    Room& create(const GameKind& kind, int roomId, RoomSettings settings);
    void setUp(const GameKind& kind, int roomId, const Listing& listing);

    Hub& hub_;
    Random random_;
    std::map<int, Game> games_;
    std::map<int, std::unique_ptr<Room>> rooms_;
    int nextId_ = 1;
};

}  // namespace tovin::server
