// A client of the game logic without a socket. It keeps what the server sends until the test takes it.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "LocalServer/GameServer.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::server {

class TestClient {
public:
    explicit TestClient(GameServer& server)
        : server_(server),
          client_(server.connect([this](const Message& message) { inbox.push_back(asReceived(message)); })) {}
    TestClient(GameServer& server, const std::string& deviceId) : TestClient(server) { logIn(deviceId); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;
    ~TestClient() { server_.disconnect(client_); }

    static Message asReceived(const Message& sent) {
        Message message;
        message.importData(sent.getBody());
        return message;
    }

    void send(const Message& request) {
        auto message = asReceived(request);
        server_.receive(client_, message);
    }
    template <class... Fields>
    void send(Code command, Code subcommand, const Fields&... fields) {
        send(*makeMessage(command, subcommand, fields...));
    }

    // Sends a request and takes the answer of the same number.
    template <class... Fields>
    Message ask(Code command, Code subcommand, const Fields&... fields) {
        send(command, subcommand, fields...);
        return take(command, subcommand);
    }

    // The oldest such message. Fails the test when none came.
    Message take(Code command, Code subcommand) {
        const auto found = std::ranges::find_if(inbox, [&](const Message& message) {
            return message.getCommand() == command.value && message.getSubcommand() == subcommand.value;
        });
        if (found == inbox.end()) {
            ADD_FAILURE() << "no " << command.value << '/' << subcommand.value << " among: " << takeAll();
            return {};
        }
        Message message = std::move(*found);
        inbox.erase(found);
        return message;
    }

    // Empties the inbox and tells what it held, as in "10011/49 10099/66001".
    std::string takeAll() {
        std::vector<std::string> numbers;
        for (const auto& each : inbox) numbers.push_back(fmt::format("{}/{}", each.getCommand(), each.getSubcommand()));
        inbox.clear();
        return fmt::format("{}", fmt::join(numbers, " "));
    }

    void logIn(const std::string& deviceId) {
        auto reply = ask(Command::System, SystemCode::GuestLogin, deviceId, 2, "", "");
        userId = reply.readInt();
        name = reply.readStringUTF();
        reconnectKey = reply.readStringUTF();
    }

    Client& onServer() { return client_; }

    std::deque<Message> inbox;
    int userId = 0;
    std::string name;
    std::string reconnectKey;

private:
    GameServer& server_;
    Client& client_;
};

// Reads fields as the client does: i, l, b and s, and [..] for a counted list, which may nest.
inline void readLayout(Message& message, std::string_view layout) {
    for (std::size_t at = 0; at < layout.size(); ++at) {
        if (layout[at] == 'i') message.readInt();
        if (layout[at] == 'l') message.readLong();
        if (layout[at] == 'b') message.readBool();
        if (layout[at] == 's') message.readStringUTF();
        if (layout[at] != '[') continue;
        // The matching bracket: a record may hold lists of its own.
        std::size_t end = at + 1;
        for (int depth = 1; end < layout.size() && depth > 0; ++end)
            depth += layout[end] == '[' ? 1 : layout[end] == ']' ? -1 : 0;
        const auto record = layout.substr(at + 1, end - at - 2);
        for (int left = message.readCount(); left > 0; --left) readLayout(message, record);
        at += record.size();
    }
}

// A game server on a fresh data folder and a stepped clock. Every test ends with an audit of the KEN.
class ServerTest : public testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 7;

    void TearDown() override { EXPECT_TRUE(hub().bank.agreesWithLedger()); }

    GameServer& server() { return *server_; }
    Hub& hub() { return server_->hub(); }

    // No client may be connected.
    void restart() { server_.emplace(folder.path(), kSeed); }

    // Runs each timer at its own moment.
    void wait(Clock::Duration duration) {
        do {
            const auto step = std::min(duration, hub().timers.timeToNext().value_or(duration));
            clock.advance(step);
            server_->runDueTimers();
            duration -= step;
        } while (duration > Clock::Duration::zero());
    }

    SteppedClock clock;
    TempFolder folder;

private:
    std::optional<GameServer> server_{std::in_place, folder.path(), kSeed};
};

}  // namespace tovin::server
