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

    // False when nothing was due. Each timer is a transaction of its own.
    bool runDueTimers();
    // Work from outside the game's requests, such as a top-up reported by the web port, done as a request is.
    void perform(const std::function<void()>& work);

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
    // Everything that the work stores, the farms it changed among it, commits in one transaction, and what it sends
    // leaves only after that commit. When anything fails, nothing of it is stored or sent, the farms are as they
    // were, and false is returned. Work that another one starts, such as a disconnect from a timer, is part of it.
    bool commitTogether(const std::function<void()>& work);

    Hub hub_;
    std::vector<std::unique_ptr<Service>> services_;
    FarmService* farms_ = nullptr;
    bool working_ = false;
};

}  // namespace tovin::server
