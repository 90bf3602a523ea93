// The game's TCP port on the loopback address. It has no thread: whoever owns it calls poll or wait.
#pragma once

#include <memory>
#include <optional>

#include "LocalServer/GameServer.h"

namespace tovin::server {

class GamePort {
public:
    // Listens at once; port 0 takes any free one. Throws std::runtime_error with one line for the user.
    GamePort(GameServer& game, int port, std::uint32_t roundConstant);
    ~GamePort();

    int port() const;

    // Accepts, reads and writes all that it can without blocking.
    void poll();
    // Sleeps until there was something to do, the time is up or interrupt is called.
    void wait(std::optional<Clock::Duration> limit);
    // Ends the current wait, or else the next. The only call that another thread may make.
    void interrupt();

    void dropConnections();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace tovin::server
