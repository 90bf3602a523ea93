// A signed-in player, and the steps into a room and a race.
#pragma once

#include "LocalServer/Race/RaceControls.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {

using namespace std::chrono_literals;

// Lan is logged in before a test body runs. request() looks up the sender's room at the moment of
// sending, so it speaks for the room that client is in by then, while join() needs the id from
// outside because the client is not in that room yet.
class RoomTest : public ServerTest {
protected:
    static constexpr int kStake = 100;

    RaceControls raceOf(const TestClient& client) { return {server(), client.userId}; }

    template <class... Fields>
    void request(TestClient& client, Code subcommand, const Fields&... fields) {
        client.send(Command::Room, subcommand, kGroupId, kChannelId, raceOf(client).roomId(), fields...);
    }
    void create(TestClient& client, int seats, const char* password = "", int stake = kStake) {
        client.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", password, seats, stake);
    }
    void join(TestClient& client, int roomId, const char* password = "") {
        client.send(Command::Room, RoomCode::Join, kGroupId, kChannelId, roomId, password);
    }

    // The condition is asked before each step and once more at the end, so it must bear repeated
    // calls. The default limit allows 300 steps of 100ms on the stepped clock. A failed assertion
    // leaves this function but not the test that called it.
    template <class Condition>
    void waitUntil(Condition isMet, Clock::Duration limit = 30s) {
        for (; !isMet() && limit > 0s; limit -= 100ms) wait(100ms);
        ASSERT_TRUE(isMet());
    }

    // Lan owns a room of computer players and is about to throw, with an empty inbox.
    void startRace(int seats) {
        create(lan, seats);
        wait(5s);
        request(lan, RoomCode::Start);
        waitUntil([&] { return race.playerInTurn() == lan.userId; });
        lan.inbox.clear();
    }

    static std::vector<int> numbersOf(Message message) {
        std::vector<int> numbers;
        while (message.bytesLeft() > 0) numbers.push_back(message.readInt());
        return numbers;
    }
    // Leaves the messages in the inbox, unlike take(), so a total also includes older ones that
    // nobody cleared.
    static int count(const TestClient& client, Code subcommand) {
        return static_cast<int>(std::ranges::count_if(client.inbox, [&](const Message& message) {
            return message.getCommand() == Code(Command::Room).value && message.getSubcommand() == subcommand.value;
        }));
    }

    // Must stand before race: members are built in this order, and race needs the user id that
    // this login fills in.
    TestClient lan{server(), "lan"};
    RaceControls race = raceOf(lan);
};

}  // namespace tovin::server
