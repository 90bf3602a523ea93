// Everything that the services share: the stores, the clients, the routing table, time and chance.
#pragma once

#include "LocalServer/Core/Clients.h"
#include "LocalServer/Core/Random.h"
#include "LocalServer/Core/Router.h"
#include "LocalServer/Core/Timers.h"
#include "LocalServer/Store/Avatars.h"
#include "LocalServer/Store/Bank.h"
#include "LocalServer/Store/Friends.h"
#include "LocalServer/Store/HeldStakes.h"
#include "LocalServer/Store/Horses.h"
#include "LocalServer/Store/Items.h"
#include "LocalServer/Store/Redeemed.h"
#include "LocalServer/Store/Results.h"

namespace tovin::server {

struct Hub {
    Hub(const std::filesystem::path& dataFolder, std::uint64_t seed);

    bool isComputer(int userId) const;
    // Computer players always are.
    bool isOnline(int userId) const { return clients.find(userId) || isComputer(userId); }

    // Puts the client into a game and tells it so. The client reads room messages as those of its current game.
    void enterGame(Client& client, int gameId);
    // Stores the client's game and language, for when it reconnects.
    void rememberVisit(const Client& client);
    // Sends the user their level, experience, wins and losses.
    void sendGameProfile(int userId);

    Timers timers;
    // Services take a fork each.
    Random random;
    Router router;
    Clients clients;

    Database database;
    Accounts accounts{database};
    // Pushes each new balance to its owner.
    Bank bank;
    // What the house holds for games under way; the hub pays back at its start what the last run cut off.
    HeldStakes stakes{database, bank};
    Redeemed redeemed{database};
    Horses horses{database};
    Items items{database};
    Friends friends{database};
    Results results{database};
    Avatars avatars;

    // Their user ids.
    std::vector<int> computerPlayers;
    // Where the web server is, for the replies that name pictures by their whole address.
    std::string webUrl = "http://127.0.0.1:3006";
};

// A part of the server that answers requests. It enters its routes when it is made and lives as long as the hub.
class Service : public ClientListener {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    explicit Service(Hub& hub) : hub_(hub) { hub.clients.addListener(*this); }

    Hub& hub_;
};

}  // namespace tovin::server
