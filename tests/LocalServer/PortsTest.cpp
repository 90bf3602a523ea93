/*
 * Runs a real LocalServer on loopback ports and checks what a peer sees from outside: framing,
 * time limits, web answers, and how a start copes with taken ports or damaged data. Peer speaks
 * the game protocol over a raw socket and get() fetches one web path, each on the port the server
 * reports, since options() asks for port 0 unless told otherwise. A server takes game traffic on
 * its own after startThread(), or when the test calls poll(), which with SteppedClock makes its
 * timers repeatable. Data folders lie below the fixture's folder, which outlives the servers made
 * in the test bodies.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "LocalServer/LocalServer.h"
#include "LocalServer/Net/FrameReader.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Shared by the cipher below, Peer's reader and the server's options. If one of them differed,
// encrypted frames could not be read at the other end.
constexpr std::uint32_t kRoundConstant = 0x1234'5679;
// Goes out once per connection, ahead of the first frame.
const Bytes kHandshake{0x0A, 0, 0, 0, 0, 0, 0, 1, 2};
const TEA kCipher(0x0102, kRoundConstant);

Bytes operator+(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// nullopt keeps a file that cannot be opened apart from an empty one, so a comparison with the
// expected text fails for a missing file.
std::optional<std::string> contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The server answers this sign-in with subcommand 139, which the tests take as proof that a peer
// got through.
Bytes loginFrame() {
    return makeMessage(10011, 139, "device", 2, "", "")->exportData(kCipher);
}

// A blocking loopback socket.
class Peer {
public:
    explicit Peer(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        const timeval patience{.tv_sec = 20};
        // Without this, small writes could be held back until earlier ones are acknowledged, and
        // the test that sends single bytes would poll before they arrive.
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The reader gets the handshake from here and not from the socket, so that the server's
        // bytes are read as the frames that follow it.
        frames_.append(kHandshake);
    }
    // The descriptor has one owner; a copy would close it a second time.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(socket_); }

    void write(const Bytes& bytes) const { EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

    // Empty at the end of the stream.
    Bytes read() const {
        Bytes bytes(65'536);
        const auto count = recv(socket_, bytes.data(), bytes.size(), 0);
        // recv fails with EAGAIN once the 20 seconds set in the constructor are over. The result
        // is still empty then, so callers stop as at the end of the stream instead of hanging.
        EXPECT_FALSE(count < 0 && errno == EAGAIN) << "the server stays silent";
        // 0 is an orderly close and -1 an error such as a reset; both become an empty result.
        bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return bytes;
    }

    // Whether the server has not closed the connection. Never waits.
    bool isOpen() const {
        std::uint8_t byte = 0;
        // Peeking leaves the byte for the next read(). EAGAIN means an open line with nothing to
        // read, and unread data counts as open even if a close follows it.
        const auto count = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return count > 0 || (count < 0 && errno == EAGAIN);
    }

    // Skips what comes before it; -1 at the end of the stream.
    int awaitSubcommand(int subcommand) {
        for (;;) {
            const int next = nextSubcommand();
            if (next == subcommand || next == -1) return next;
        }
    }

    // -1 at the end of the stream.
    int nextSubcommand() {
        for (;;) {
            // Buffered frames are handed out before the socket is read: one recv may bring several
            // messages, and reading again while a whole one waits could block.
            if (const auto message = frames_.next()) return message->getSubcommand();
            const Bytes bytes = read();
            if (bytes.empty()) return -1;
            frames_.append(bytes);
        }
    }

private:
    int socket_;
    FrameReader frames_{kRoundConstant};
};

class ServerPorts : public testing::Test {
protected:
    // Port 0 lets the system pick a free port, so tests can run side by side; the number is then
    // asked of the server.
    ServerOptions options(const std::string& dataFolder = "data", int gamePort = 0, int webPort = 0) const {
        return {folder.path() / dataFolder, gamePort, webPort, 1, folder.path() / "web", kRoundConstant};
    }

    // The body, or the status code when it is not 200.
    static std::string get(const LocalServer& server, const std::string& path) {
        const Peer peer(server.webPort());
        // The path goes out as it stands, with no ".." resolved and nothing escaped, so paths that
        // a usual client would tidy up reach the server.
        const auto request = "GET " + path + " HTTP/1.1\r\n\r\n";
        peer.write({request.begin(), request.end()});
        std::string response;
        // Reads until the server closes the connection. Nothing polls meanwhile, so the web port
        // has to answer without poll().
        for (Bytes part; !(part = peer.read()).empty();) response.append(part.begin(), part.end());
        // In "HTTP/1.1 200 OK" the status is characters 9 to 11, after eight for the version and a
        // space.
        const auto status = response.substr(9, 3);
        return status == "200" ? response.substr(response.find("\r\n\r\n") + 4) : status;
    }

    TempFolder folder;
};

TEST_F(ServerPorts, APolledServerJoinsSplitFramesAndRunsItsTimersByTheSteppedClock) {
    SteppedClock clock;
    LocalServer server(options());
    Peer peer(server.gamePort());
    // One poll per byte makes the server see the handshake and the login in the smallest possible
    // pieces, which it must keep between polls.
    for (const auto byte : kHandshake + loginFrame()) {
        peer.write({byte});
        server.poll();
    }
    EXPECT_EQ(peer.nextSubcommand(), 139);

    // The length 9 counts what follows it: a zero byte, then 10011 (0x271B) and 129 as four
    // big-endian bytes each. It travels in one write with an encrypted frame, so one poll has to
    // take out two frames of different kinds and answer them in order.
    const Bytes plainPing{0, 0, 0, 9, 0, 0, 0, 0x27, 0x1B, 0, 0, 0, 129};
    peer.write(plainPing + makeMessage(13001, 911)->exportData(kCipher));
    server.poll();
    EXPECT_EQ(peer.nextSubcommand(), 129);
    EXPECT_EQ(peer.nextSubcommand(), 911);

    clock.advance(2min);
    server.poll();
    EXPECT_EQ(peer.nextSubcommand(), 119);

    server.dropConnections();
    EXPECT_EQ(peer.nextSubcommand(), -1);
    EXPECT_TRUE(server.game().hub().clients.signedIn().empty());
}

// The server learns of bytes, and of peers, when it is polled.
TEST_F(ServerPorts, APeerMustOpenWithAFrameAndFinishEachOneWithinAMinuteThoughItMayBeSilentBetween) {
    SteppedClock clock;
    LocalServer server(options());
    const auto wait = [&](Clock::Duration duration) {
        clock.advance(duration);
        server.poll();
    };
    const auto write = [&](const Peer& peer, const Bytes& bytes) {
        peer.write(bytes);
        server.poll();
    };
    Peer mute(server.gamePort());
    Peer trickling(server.gamePort());
    Peer player(server.gamePort());
    const Bytes ping = makeMessage(10011, 129, 1)->exportData(kCipher);
    const Bytes firstHalf(ping.begin(), ping.begin() + 6);
    const Bytes secondHalf(ping.begin() + 6, ping.end());

    // The first poll, at second 0, is when the server learns of the three peers, so their minutes
    // start together.
    write(trickling, kHandshake);
    write(player, kHandshake + loginFrame());
    wait(30s);
    // Half a frame at second 30 wins no extra time: at second 59 the peer is still connected, and
    // at 60 it is dropped along with the mute one.
    write(trickling, firstHalf);
    wait(29s);
    EXPECT_TRUE(mute.isOpen() && trickling.isOpen());
    wait(1s);
    EXPECT_EQ(mute.nextSubcommand(), -1);
    EXPECT_EQ(trickling.nextSubcommand(), -1);

    // Ten minutes of silence are allowed because no frame is half read. The minute starts with the
    // first half, so 59 seconds later the second half is in time.
    wait(10min);
    write(player, firstHalf);
    wait(59s);
    write(player, secondHalf);
    // Skips whatever the server's timers sent during the wait.
    EXPECT_EQ(player.awaitSubcommand(129), 129);
    write(player, firstHalf);
    wait(60s);
    EXPECT_EQ(player.awaitSubcommand(129), -1);
}

TEST_F(ServerPorts, AThreadedServerDropsGarbageAndComesBackOnTheSamePorts) {
    std::optional<LocalServer> server(std::in_place, options());
    server->startThread();
    // In turn: no handshake, a length of 1, a length of 99,999, the largest length four bytes can
    // hold, and a frame whose three bytes after the 1 are no valid content. Peer gives up after 20
    // seconds, so the minute's limit cannot be what ends these connections.
    const Bytes garbage[] = {
        {'G', 'E', 'T'},
        kHandshake + Bytes{0, 0, 0, 1},
        kHandshake + Bytes{0, 1, 0x86, 0x9F},
        kHandshake + Bytes{0xFF, 0xFF, 0xFF, 0xFF},
        kHandshake + Bytes{0, 0, 0, 4, 1, 7, 7, 7},
    };
    for (const auto& bytes : garbage) {
        Peer peer(server->gamePort());
        peer.write(bytes);
        EXPECT_EQ(peer.nextSubcommand(), -1);
    }

    const auto samePorts = options("data", server->gamePort(), server->webPort());
    for (int start = 0; start < 2; ++start) {
        Peer peer(samePorts.gamePort);
        peer.write(kHandshake + loginFrame());
        EXPECT_EQ(peer.nextSubcommand(), 139);
        EXPECT_EQ(get(*server, "/api/getinfo.php"), "0");
        // emplace destroys the old server before it makes the new one; both need the same ports
        // and data folder, so the order matters. The peer is still connected, so the server's end
        // closes first and the port must be bound again in spite of that.
        server.emplace(samePorts).startThread();
        EXPECT_EQ(peer.nextSubcommand(), -1);
    }
}

TEST_F(ServerPorts, WhatIsTakenOrBrokenGivesOneClearLine) {
    const LocalServer first(options());
    folder.write("file", "");
    { const LocalServer newer(options("newer")); }
    sqlite3* newer = nullptr;
    // The server that made this database is gone by now, so its version can be raised without a
    // lock in the way.
    sqlite3_open((folder.path() / "newer/server.db").c_str(), &newer);
    sqlite3_exec(newer, "PRAGMA user_version = 999", nullptr, nullptr, nullptr);
    sqlite3_close(newer);
    // The port cases use a data folder of their own, so that nothing but the port is in conflict.
    // The first server is neither polled nor started: its constructor alone takes ports and
    // folder.
    const std::pair<ServerOptions, std::string> cases[] = {
        {options("other", first.gamePort()), fmt::format("game port {}: Address already in use", first.gamePort())},
        {options("other", 0, first.webPort()), fmt::format("web port {}: Address already in use", first.webPort())},
        {options(), "another server is using the data folder"},
        {options("file"), "cannot use the data folder"},
        {options("newer"), "server.db was written by a newer version"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { LocalServer{each.first}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
    }
}

TEST_F(ServerPorts, PortsThatAnotherProgramHoldsAreGivenUpForFreeOnes) {
    LocalServer holder(options());
    auto wanted = options("other", holder.gamePort(), holder.webPort());
    wanted.orFreePorts = true;
    LocalServer server(wanted);
    server.startThread();
    EXPECT_NE(server.gamePort(), holder.gamePort());
    EXPECT_NE(server.webPort(), holder.webPort());

    Peer peer(server.gamePort());
    peer.write(kHandshake + loginFrame());
    EXPECT_EQ(peer.nextSubcommand(), 139);
    EXPECT_EQ(get(server, "/api/getinfo.php"), "0");
}

// Garbage where the file should be, and a real file cut short, as a full disk or a power cut leaves one.
TEST_F(ServerPorts, ADamagedDatabaseIsSetAsideUnderADatedNameAndANewOneBegins) {
    // Time stands still, so both starts fall in the same second and the second file needs the "-2"
    // ending to keep its own name.
    const SteppedClock clock;
    {
        LocalServer server(options("cut"));
        for (int guest = 0; guest < 20; ++guest) TestClient(server.game(), fmt::format("device {}", guest));
    }
    // The server has closed the database by now. Twenty guests made it longer than the three pages
    // of 4096 bytes left here.
    std::filesystem::resize_file(folder.path() / "cut/server.db", 3 * 4096);
    const auto garbage = std::string(4096, 'x');

    for (const std::string data : {"garbage", "cut"}) {
        std::set<std::filesystem::path> setAside;
        for (int start = 0; start < 2; ++start) {
            // The cut file serves for the first start. The second finds the new database
            // overwritten with garbage, so there is something to set aside each time.
            if (data == "garbage" || start == 1) folder.write(data + "/server.db", garbage);
            LocalServer server(options(data));
            const auto aside = server.setAsideDatabase();
            EXPECT_THAT(aside.filename().string(),
                        MatchesRegex(R"(server\.db\.damaged-[0-9]{4}(-[0-9]{2}){2}-[0-9]{6}(-2)?)"));
            EXPECT_TRUE(setAside.insert(aside).second) << "each damaged file is kept";
            if (data == "garbage") {
                EXPECT_EQ(contents(aside), garbage);
            }
            EXPECT_GT(TestClient(server.game(), "device").userId, 0);
        }
    }
}

TEST_F(ServerPorts, TheWebServesConfigurationAndContentButNothingOutsideItsRoot) {
    folder.write("web/resource/tovin/Sound/main0.mp3", "tune");
    const auto secret = folder.write("secret", "secret");
    LocalServer server(options());
    // The web root is "web", and "secret" lies beside it, so one ".." too many would reach it. %2e
    // is an encoded dot, %00 could end a C string early, and an absolute path joined to the root
    // with std::filesystem would replace the root. The last path leads to the server's own
    // database, which does exist.
    const std::pair<std::string, std::string> cases[] = {
        {"/resource/tovin/updatenew", "71;0;;;;72"},
        {"/resource/tovin/newconfig?fresh=1", "0,0,0,0,,56,6,4"},
        {"/resource/tovin/Sound/main0.mp3", "tune"},
        {"/resource/tovin/Sound", "404"},
        {"/../secret", "404"},
        {"/resource/%2e%2e/%2E%2E/secret", "404"},
        {"/..%00/secret", "404"},
        {"/" + secret, "404"},
        {"/avatar/HD/../../../data/server.db", "404"},
    };
    for (const auto& [path, body] : cases) EXPECT_EQ(get(server, path), body) << path;
    EXPECT_THAT(get(server, "/resource/tovin/imagesvn.zip"), StartsWith("PK\3\4"));

    server.replaceWebFile("/resource/tovin/updatenew", "72;1;;;;72");
    server.replaceWebFile("/resource/tovin/reload.txt", std::nullopt);
    EXPECT_EQ(get(server, "/resource/tovin/updatenew"), "72;1;;;;72");
    EXPECT_EQ(get(server, "/resource/tovin/reload.txt"), "404");
}

TEST_F(ServerPorts, EachUploadedAvatarIsServedUnderAFreshNumber) {
    LocalServer server(options());
    TestClient client(server.game(), "device");
    for (const int avatar : {1001, 1002}) {
        // The line break inside the base64 text must be skipped: the part before it gives the PNG
        // signature and "a", the part after it "b".
        auto reply = client.ask(13001, 100, "iVBORw0KGgph\nYg==");
        EXPECT_TRUE(reply.readBool());
        EXPECT_EQ(reply.readInt(), avatar);
        EXPECT_EQ(get(server, fmt::format("/avatar/Normal/{}.png", avatar)), "\x89PNG\r\n\x1A\nab");
        EXPECT_EQ(get(server, fmt::format("/avatar/version{}.txt", avatar)), "1");
    }
    // The second upload took the number 1002, and the picture under 1001 went with it.
    EXPECT_EQ(get(server, "/avatar/Normal/1001.png"), "404");
}

}  // namespace
}  // namespace tovin::server
