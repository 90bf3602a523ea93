// The stand-in for the game's servers: the game logic behind a TCP port, and the web files behind an HTTP port.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Network/Wire/TEA.h"

namespace tovin::server {

class GamePort;
class GameServer;
class WebFiles;
class WebPort;

struct ServerOptions {
    // The web tree of the built content.
    static std::filesystem::path defaultWebRoot();
    // "tovin/server" in the user's data home.
    static std::filesystem::path defaultDataFolder();

    std::filesystem::path dataFolder = defaultDataFolder();
    // 0 takes any free port.
    int gamePort = 3005;
    int webPort = 3006;
    // The same seed gives the same games. Without one, every start differs.
    std::optional<std::uint64_t> seed;
    std::filesystem::path webRoot = defaultWebRoot();
    std::uint32_t roundConstant = TEA::kDefaultRoundConstant;
    // A port that another program holds is then given up for any free one, rather than ending the start.
    bool orFreePorts = false;
};

class LocalServer {
public:
    // Both ports are listening when this returns; else it throws std::runtime_error with one line for the user.
    // A damaged database is set aside and a new one begun. The game then stands still until startThread or poll moves
    // it.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    int gamePort() const;
    int webPort() const;
    // Where the damaged database of this start was put; empty when it was sound.
    const std::filesystem::path& setAsideDatabase();
    // "http://127.0.0.1:3006": the resource, avatar and API base.
    std::string webUrl() const;

    // Serves `body` for a path such as "/resource/tovin/updatenew" from now on, or 404 without one.
    void replaceWebFile(const std::string& path, std::optional<std::string> body);

    // Runs the game in real time on a thread of its own until the server ends. That rules out the calls below.
    void startThread();

    // Does all that is due by the current clock, without blocking.
    void poll();
    // Cuts every client's line, as a failing network would.
    void dropConnections();
    GameServer& game() { return *game_; }

private:
    // Hands work from the web port's threads to the game's.
    void post(std::function<void()> work);
    void runPosted();

    std::unique_ptr<GameServer> game_;
    std::unique_ptr<GamePort> gamePort_;
    std::unique_ptr<WebFiles> webFiles_;
    std::unique_ptr<WebPort> webPort_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::jthread thread_;
};

}  // namespace tovin::server
