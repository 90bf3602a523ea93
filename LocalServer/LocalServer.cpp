#include "LocalServer/LocalServer.h"

#include <fmt/format.h>

#include <cstdlib>

#include "LocalServer/Net/GamePort.h"
#include "LocalServer/Net/WebPort.h"

namespace tovin::server {

std::filesystem::path ServerOptions::defaultWebRoot() {
    return TOVIN_WEB_DIR;
}

std::filesystem::path ServerOptions::defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "tovin/server";
}

LocalServer::LocalServer(const ServerOptions& options)
    : game_(std::make_unique<GameServer>(options.dataFolder, options.seed.value_or(std::random_device()()))),
      gamePort_(std::make_unique<GamePort>(*game_, options.gamePort, options.roundConstant)),
      webFiles_(std::make_unique<WebFiles>(options.webRoot, options.dataFolder)),
      webPort_(std::make_unique<WebPort>(*webFiles_, options.webPort)) {
    game_->hub().webUrl = webUrl();
}

LocalServer::~LocalServer() = default;

int LocalServer::gamePort() const {
    return gamePort_->port();
}

int LocalServer::webPort() const {
    return webPort_->port();
}

std::string LocalServer::webUrl() const {
    return fmt::format("http://127.0.0.1:{}", webPort());
}

void LocalServer::replaceWebFile(const std::string& path, std::optional<std::string> body) {
    webFiles_->replace(path, std::move(body));
}

void LocalServer::startThread() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { gamePort_->interrupt(); });
        while (!stop.stop_requested()) {
            gamePort_->wait(game_->hub().timers.timeToNext());
            game_->runDueTimers();
        }
    });
}

void LocalServer::poll() {
    do {
        gamePort_->poll();
    } while (game_->runDueTimers());
}

void LocalServer::dropConnections() {
    gamePort_->dropConnections();
}

}  // namespace tovin::server
