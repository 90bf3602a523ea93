// Requests of two logged-in clients to the local server, with time passing between them. No KEN may go astray.
#include "Engine/Base/Clock.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/fuzz/Input.h"

namespace tovin {
namespace {

// The order of members matters: the clock and the folder are made before the server and destroyed
// after it.
struct World {
    SteppedClock clock;
    TempFolder folder;
    server::GameServer server{folder.path(), 1};

    void send(server::Client& client, const MessagePtr& request) {
        // The server gets a new message built from the body alone, not the sender's object.
        Message received;
        received.importData(request->getBody());
        server.receive(client, received);
    }

    server::Client& logIn(const char* deviceId, int gameId) {
        server::Client& client = server.connect([](const Message&) {});
        send(client, makeMessage(server::Command::System, server::SystemCode::GuestLogin, deviceId, 2, "", ""));
        send(client, makeMessage(server::Command::System, server::SystemCode::GameType, gameId));
        return client;
    }

    // Every game that has rooms on this server, and one that has none.
    std::vector<int> gameIds() {
        constexpr int kHighestTried = 64;
        std::vector<int> ids{0};
        const auto& rooms = server.service<server::RoomService>()->rooms();
        for (int id = 1; id <= kHighestTried; ++id) {
            if (rooms.findGame(id)) ids.push_back(id);
        }
        return ids;
    }
};

}  // namespace

void fuzz(std::string_view input) {
    constexpr int kRunsBetweenAudits = 256;
    // The world lives on across inputs, so what an input does can depend on earlier ones. It must
    // come before gameIds, which is read from it.
    static World world;
    static int runs = 0;
    static const std::vector<int> gameIds = world.gameIds();

    const int gameId = gameIds[takeByte(input) % gameIds.size()];
    const std::array clients{&world.logIn("first", gameId), &world.logIn("second", gameId)};
    while (!input.empty()) {
        const std::uint8_t choice = takeByte(input);
        Message request = takeMessage(input);
        // One byte sets both client and delay: 7 picks the second client and then 3 * 20 = 60 ms.
        // The longest delay is 127 * 20 = 2540 ms.
        world.server.receive(*clients[choice % 2], request);
        world.clock.advance(std::chrono::milliseconds(choice / 2 * 20));
        // Advancing the clock comes first, so that timers falling due in that span run before the
        // next request.
        world.server.runDueTimers();
    }
    for (server::Client* client : clients) world.server.disconnect(*client);
    // The audit follows the disconnects, on every 256th run.
    if (++runs % kRunsBetweenAudits == 0 && !world.server.hub().bank.agreesWithLedger()) std::abort();
}

}  // namespace tovin
