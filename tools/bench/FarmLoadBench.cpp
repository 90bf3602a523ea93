// The local server's farm replies under load: 120 players on loopback, each storing its layout, buying seeds and
// asking for its farm twenty times a second, every request committed before its reply. One thread plays them all,
// so that the figure is the server's.
#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "LocalServer/LocalServer.h"
#include "LocalServer/Net/FrameReader.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/bench/Measure.h"

namespace tovin::bench {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int kPlayers = 120;
constexpr int kRequestsEach = 60;
constexpr auto kPause = 50ms;
// The server, each player's cipher and its frame reader are all built with this one value, so it
// must not be changed in one place alone.
constexpr std::uint32_t kRoundConstant = 0x1357'9BDF;
const Bytes kHandshake{0x0A, 0, 0, 0, 0, 0, 0, 1, 2};

// One player's connection, which waits for the answer to one request at a time.
class Player {
public:
    // Connects, then sends the handshake and the login without waiting for the answer. The player
    // therefore starts out waiting, and the login's reply arrives through read() like any other.
    Player(int port, int number) : socket_(::socket(AF_INET, SOCK_STREAM, 0)), number_(number) {
        const int on = 1;
        // Small requests go out at once instead of being held back to be joined with later ones,
        // which would add to the measured times.
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot reach the server");
        }
        write(kHandshake);
        // The reader is given the handshake as well, ahead of the first bytes from the server.
        frames_.append(kHandshake);
        ask(makeMessage(10011, 139, fmt::format("load {}", number), 2, "", ""));
    }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() { close(socket_); }

    int socket() const { return socket_; }
    bool isWaiting() const { return awaited_ != 0; }
    int sent() const { return sent_; }
    Stopwatch::time_point due() const { return due_; }

    // Call it only when isWaiting() is false: there is room for one outstanding request, and
    // userId_ is known only after the login's reply. The kinds take turns by sent_: 0 stores a
    // layout, 1 buys seeds, 2 asks for the farm, 3 stores a layout again, so 60 requests make 20
    // of each.
    void askNext() {
        const MessagePtr kinds[] = {makeMessage(10099, 90003, fmt::format("layout {}", sent_)),
                                    makeMessage(10099, 90023, 601, 6, 1), makeMessage(10099, 90001, userId_)};
        ask(kinds[sent_++ % 3]);
    }

    // Reads what came; the time the answer took once it is there.
    std::optional<double> read() {
        // One call may bring part of a message or several. What is incomplete stays in frames_
        // until a later call, and the result is then empty.
        Bytes bytes(65'536);
        const auto count = recv(socket_, bytes.data(), bytes.size(), 0);
        // Zero means that the other side closed the connection, a negative count that the call
        // failed.
        if (count <= 0) throw std::runtime_error("the server hung up");
        bytes.resize(static_cast<std::size_t>(count));
        frames_.append(bytes);
        std::optional<double> took;
        while (auto message = frames_.next()) {
            // Messages other than the awaited reply are dropped, so they neither end the wait nor
            // count as an answer.
            if (message->getSubcommand() != awaited_) continue;
            if (awaited_ == 139) userId_ = message->readInt();
            awaited_ = 0;
            const auto now = Stopwatch::now();
            took = std::chrono::duration<double, std::milli>(now - asked_).count();
            // A little apart, so that the players do not all speak at the same instant.
            due_ = now + kPause + std::chrono::milliseconds(number_ % 7);
        }
        return took;
    }

private:
    // The clock starts before the request is encrypted and sent, so both are part of the measured
    // time.
    void ask(const MessagePtr& request) {
        awaited_ = request->getSubcommand();
        asked_ = Stopwatch::now();
        write(request->exportData(cipher_));
    }
    void write(const Bytes& bytes) const {
        // With MSG_NOSIGNAL a closed connection makes send fail, where it would otherwise end the
        // process with SIGPIPE. A partial write counts as a failure too.
        if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
            throw std::runtime_error("cannot write to the server");
        }
    }

    int socket_;
    int number_;
    int userId_ = 0;
    int sent_ = 0;
    // The subcommand whose reply is outstanding, or 0 when there is none.
    int awaited_ = 0;
    Stopwatch::time_point asked_;
    Stopwatch::time_point due_;
    TEA cipher_{0x0102, kRoundConstant};
    server::FrameReader frames_{kRoundConstant};
};

const Benchmark kFarmLoad("farmLoad", [] {
    const TempFolder folder;
    server::LocalServer server({.dataFolder = folder.path() / "data",
                                .gamePort = 0,
                                .webPort = 0,
                                .seed = 1,
                                .roundConstant = kRoundConstant});
    server.startThread();
    std::vector<std::unique_ptr<Player>> players;
    for (int each = 0; each < kPlayers; ++each) players.push_back(std::make_unique<Player>(server.gamePort(), each));

    std::vector<double> latencies;
    std::vector<pollfd> sockets;
    // Same order as players, so one index serves both lists below.
    for (const auto& player : players) sockets.push_back({player->socket(), POLLIN, 0});
    for (bool busy = true; busy;) {
        busy = false;
        const auto now = Stopwatch::now();
        // The sleep lasts until the earliest idle player is due, and 50 ms at most. Players who
        // wait for a reply need no deadline, since their socket wakes the poll.
        auto next = now + kPause;
        for (const auto& player : players) {
            if (!player->isWaiting() && player->sent() < kRequestsEach && player->due() <= now) player->askNext();
            if (!player->isWaiting() && player->sent() < kRequestsEach) next = std::min(next, player->due());
            // The loop goes on until every player has sent its 60 requests and has the last reply,
            // which makes 120 * 60 = 7200 latencies.
            busy = busy || player->isWaiting() || player->sent() < kRequestsEach;
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Stopwatch::now());
        // The wait is negative when a player fell due during the pass, and poll would take a
        // negative timeout as no limit, hence the floor of 0.
        poll(sockets.data(), sockets.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
        for (std::size_t each = 0; each < sockets.size(); ++each) {
            if ((sockets[each].revents & POLLIN) == 0) continue;
            const auto took = players[each]->read();
            // The logins are not counted.
            if (took && players[each]->sent() > 0) latencies.push_back(*took);
        }
    }
    return Figures{{"players", kPlayers},
                   {"replies", static_cast<double>(latencies.size())},
                   {"median_ms", percentile(latencies, 50)},
                   {"p99_ms", percentile(latencies, 99)},
                   {"slowest_ms", percentile(latencies, 100)}};
});

}  // namespace
}  // namespace tovin::bench
