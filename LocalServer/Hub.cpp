/*
 * Brings the shared stores and clients to a working state at the start and keeps each client's
 * current game known to both sides. The constructor enrols the computer players and returns stakes
 * left over from the last run.
 */
#include "LocalServer/Hub.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "LocalServer/Newcomers.h"
#include "LocalServer/Records.h"

namespace tovin::server {

// The bank's callback reaches into `clients`, which is declared before `bank` and so is built
// before it and outlives it.
Hub::Hub(const std::filesystem::path& dataFolder, std::uint64_t seed)
    : random(seed),
      database(dataFolder),
      bank(database, [this](int userId, Ken ken) { clients.send(userId, Command::Profile, ProfileCode::Ken, ken); }),
      avatars(database, dataFolder) {
    // Takes the whole hub, so it must wait until all members are built.
    computerPlayers = enrolComputerPlayers(*this);
    if (const Ken paidBack = stakes.refundCutOff(); paidBack > 0) {
        Log::write("server: paid back {} KEN held for games that the last run cut off", paidBack);
    }
}

bool Hub::isComputer(int userId) const {
    return std::ranges::find(computerPlayers, userId) != computerPlayers.end();
}

void Hub::enterGame(Client& client, int gameId) {
    // The new game is set first, because rememberVisit saves what the client holds.
    client.gameId = gameId;
    rememberVisit(client);
    client.send(Command::System, SystemCode::GameType, true, gameId);
}

void Hub::rememberVisit(const Client& client) {
    // Before sign-in there is no user id to save the visit under.
    if (client.isSignedIn()) accounts.saveVisit({client.userId(), client.gameId, client.language});
}

void Hub::sendGameProfile(int userId) {
    // An offline user is sent nothing; the profile written is for the game the client is in now.
    const Client* client = clients.find(userId);
    if (!client) return;
    Message profile(Command::Hall, HallCode::GameProfile);
    writeGameProfile(profile, accounts.get(userId), client->gameId);
    client->send(profile);
}

}  // namespace tovin::server
