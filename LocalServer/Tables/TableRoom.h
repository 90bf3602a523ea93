// What the five table games add to a room: their own KEN message, refusals instead of the race's notices, and the
// game's own meaning for the small subcommands.
#pragma once

#include "LocalServer/Rooms/Room.h"

namespace tovin::server {

class TableRoom : public Room {
public:
    using Room::Room;

    // The client's join button asks for the seat that the room has offered.
    bool watchersJoinBetweenGames() const override { return true; }
    bool echoesChat() const override { return false; }

protected:
    void then(Clock::Duration delay, std::function<void()> step) { next_ = hub_.timers.after(delay, std::move(step)); }
    void stopTimer() { next_.cancel(); }
    bool isTimerPending() const { return next_.isPending(); }

private:
    bool ownsCode(int subcommand) const override { return subcommand < kFirstRoomCode; }
    void announceKen(int userId) const override;
    void warnNotEnoughKen(Client& client) const override;

    static constexpr int kFirstRoomCode = 10000;

    Timer next_;
};

}  // namespace tovin::server
