/*
 * Joins the game logic to its two ports and moves it forward, either on a thread of its own or by
 * calls to poll. Web requests arrive on other threads, so they never touch the game directly: post
 * queues their work under a mutex and runPosted performs it on the thread that runs the game.
 */
#include "LocalServer/LocalServer.h"

#include <fmt/format.h>

#include <cstdlib>

#include "LocalServer/GameServer.h"
#include "LocalServer/Net/GamePort.h"
#include "LocalServer/Net/WebPort.h"
#include "LocalServer/Shop/TopUpService.h"

namespace tovin::server {

std::filesystem::path ServerOptions::defaultWebRoot() {
    return TOVIN_WEB_DIR;
}

std::filesystem::path ServerOptions::defaultDataFolder() {
    // An unset variable and an empty one both give an empty path, so either makes the data home
    // fall back to HOME.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "tovin/server";
}

namespace {

// `open(port)` listens there, or throws.
template <class Open>
auto listen(int port, bool orFreePort, const Open& open) {
    try {
        return open(port);
    } catch (const std::runtime_error&) {
        // Port 0 already asks for any free port, so a failure there is final. A failure of the
        // second try also reaches the caller.
        if (!orFreePort || port == 0) throw;
        return open(0);
    }
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : game_(std::make_unique<GameServer>(options.dataFolder, options.seed.value_or(std::random_device()()))),
      gamePort_(listen(options.gamePort, options.orFreePorts,
                       [&](int port) { return std::make_unique<GamePort>(*game_, port, options.roundConstant); })),
      webFiles_(std::make_unique<WebFiles>(options.webRoot, options.dataFolder)),
      webPort_(listen(options.webPort, options.orFreePorts,
                      [&](int port) { return std::make_unique<WebPort>(*webFiles_, port); })) {
    // An SMS provider reports each message that reached a short number.
    webPort_->handle("/topup/sms", [this](const WebPort::Query& query) {
        // A field missing from the query becomes empty text. The fields are copied into the posted
        // work, which may run after this handler has returned. The answer "1" therefore says that
        // the message was taken in, not that it was processed.
        const auto field = [&](const char* name) { return query.contains(name) ? query.at(name) : ""; };
        post([this, number = field("to"), text = field("text")] {
            game_->service<TopUpService>()->receiveSms(number, text);
        });
        return std::string("1");
    });
    // Built from the port really in use, which may differ from the one in the options.
    game_->hub().webUrl = webUrl();
}

// Defined here because the header only declares the types that the pointers own. Members are
// destroyed in reverse order, so thread_ goes first: it is asked to stop and joined while the
// ports and the game still exist.
LocalServer::~LocalServer() = default;

int LocalServer::gamePort() const {
    return gamePort_->port();
}

int LocalServer::webPort() const {
    return webPort_->port();
}

const std::filesystem::path& LocalServer::setAsideDatabase() {
    return game_->hub().database.setAside();
}

std::string LocalServer::webUrl() const {
    return fmt::format("http://127.0.0.1:{}", webPort());
}

void LocalServer::replaceWebFile(const std::string& path, std::optional<std::string> body) {
    webFiles_->replace(path, std::move(body));
}

void LocalServer::startThread() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        // Without this interrupt, a stop request would go unnoticed until the wait below ended by
        // itself.
        const std::stop_callback wake(stop, [this] { gamePort_->interrupt(); });
        while (!stop.stop_requested()) {
            gamePort_->wait(game_->hub().timers.timeToNext());
            runPosted();
            game_->runDueTimers();
        }
    });
}

void LocalServer::post(std::function<void()> work) {
    {
        const std::scoped_lock lock(postedMutex_);
        posted_.push_back(std::move(work));
    }
    // Wakes the game's thread, which may be waiting for the next timer.
    gamePort_->interrupt();
}

void LocalServer::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postedMutex_);
        // The work runs after the lock is released, so it may itself call post; what it adds waits
        // for the next round.
        due.swap(posted_);
    }
    for (const auto& work : due) game_->perform(work);
}

void LocalServer::poll() {
    runPosted();
    // Another round follows as long as a timer was due, so the port is polled again after timers
    // have run.
    do {
        gamePort_->poll();
    } while (game_->runDueTimers());
}

void LocalServer::dropConnections() {
    gamePort_->dropConnections();
}

}  // namespace tovin::server
