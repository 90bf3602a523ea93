// The local server's farm replies under load: 120 players on loopback, each storing its layout, buying seeds and
// asking for its farm several times a second, every request committed before its reply.
#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <mutex>
#include <thread>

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
constexpr std::uint32_t kRoundConstant = 0x1357'9BDF;
const Bytes kHandshake{0x0A, 0, 0, 0, 0, 0, 0, 1, 2};

// One player's blocking connection.
class Player {
public:
    explicit Player(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot reach the server");
        }
        write(kHandshake);
        frames_.append(kHandshake);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() { close(socket_); }

    Message ask(const Message& request) {
        write(request.exportData(cipher_));
        for (;;) {
            while (auto message = frames_.next()) {
                if (message->getSubcommand() == request.getSubcommand()) return std::move(*message);
            }
            Bytes bytes(65'536);
            const auto count = recv(socket_, bytes.data(), bytes.size(), 0);
            if (count <= 0) throw std::runtime_error("the server hung up");
            bytes.resize(static_cast<std::size_t>(count));
            frames_.append(bytes);
        }
    }

private:
    void write(const Bytes& bytes) const {
        if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
            throw std::runtime_error("cannot write to the server");
        }
    }

    int socket_;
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
    std::mutex mutex;
    std::vector<double> latencies;
    std::vector<std::jthread> players;
    for (int each = 0; each < kPlayers; ++each) {
        players.emplace_back([&, each] {
            Player player(server.gamePort());
            const int userId = player.ask(*makeMessage(10011, 139, fmt::format("load {}", each), 2, "", "")).readInt();
            std::vector<double> mine;
            for (int request = 0; request < kRequestsEach; ++request) {
                const MessagePtr kinds[] = {makeMessage(10099, 90003, fmt::format("layout {}", request)),
                                            makeMessage(10099, 90023, 601, 6, 1), makeMessage(10099, 90001, userId)};
                const auto start = Stopwatch::now();
                player.ask(*kinds[request % 3]);
                mine.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
                // A little apart, so that the players do not all speak at the same instant.
                std::this_thread::sleep_for(kPause + std::chrono::milliseconds(each % 7));
            }
            const std::scoped_lock lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    players.clear();
    return Figures{{"players", kPlayers},
                   {"replies", static_cast<double>(latencies.size())},
                   {"median_ms", percentile(latencies, 50)},
                   {"p99_ms", percentile(latencies, 99)},
                   {"slowest_ms", percentile(latencies, 100)}};
});

}  // namespace
}  // namespace tovin::bench
