// The whole game logic without a socket: messages in, messages out, for each client. One thread uses it.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class FarmService;

class GameServer {
public:
    // Throws std::runtime_error with one line for the user when the data folder cannot be used.
    GameServer(const std::filesystem::path& dataFolder, std::uint64_t seed);

    // The client lives until it is disconnected.
    Client& connect(Client::Outlet outlet);
    // `request` stands at its first field, as importData leaves it.
    void receive(Client& client, Message& request);
    void disconnect(Client& client);

    // False when nothing was due.
    bool runDueTimers();

    Hub& hub() { return hub_; }

    // Null when the server has no such service.
    template <class Kind>
    Kind* service() const {
        for (const auto& each : services_) {
            if (auto* found = dynamic_cast<Kind*>(each.get())) return found;
        }
        return nullptr;
    }

private:
    // What a request or a timer changed on the farms is written as soon as it is done.
    void keepFarms();

    Hub hub_;
    std::vector<std::unique_ptr<Service>> services_;
    FarmService* farms_ = nullptr;
};

}  // namespace tovin::server
