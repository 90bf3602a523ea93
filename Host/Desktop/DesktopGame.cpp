#include "Host/Desktop/DesktopGame.h"

#include <fmt/format.h>
#include <malloc.h>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Host/Desktop/DesktopHost.h"
#include "Support/Endpoints.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// glibc gives each thread that allocates a heap of its own, up to eight a core, and what is freed in one stays with
// it: the built-in server's threads, the web port's workers, the sound and drawing threads each kept some. The game's
// threads mostly wait, so two heaps serve them all without their waiting on each other. A player's own setting stays.
void fewHeaps() {
#ifdef __GLIBC__
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
#endif
}

// Debian's libcurl, loaded with the first request, speaks https through OpenSSL, but its RTMP and LDAP parts link
// GnuTLS as well, which would set itself up as it loads: its trust modules, its settings file, its random pool. The
// game speaks neither, so GnuTLS stays as it was loaded. The environment is changed only while no other thread may
// read it, and a player's own setting stays.
void leaveGnuTlsIdle() {
    setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
}

}  // namespace

DesktopGame::DesktopGame(const GameOptions& options)
    : options_(options), dataFolder_(options.dataFolder.empty() ? DataFolder::defaultPath() : options.dataFolder) {
    // Before the server starts its threads.
    fewHeaps();
    leaveGnuTlsIdle();
    const std::filesystem::path& folder = dataFolder_.path();
    Log::openFile(folder / "tovin.log");
    Log::echoToTerminal(options.logToTerminal);
    Files::setWritablePath(folder);
    UserDefault::open(folder / "settings");
    if (options.seed) seedRandomNumbers(static_cast<std::uint32_t>(*options.seed));

    if (!options.remoteServer) {
        serverOptions_.dataFolder = folder / "server";
        serverOptions_.seed = options.seed;
        serverOptions_.roundConstant = Endpoints::getInstance()->cipherRoundConstant;
        serverOptions_.gamePort = options.gamePort.value_or(options.headless ? 0 : serverOptions_.gamePort);
        serverOptions_.webPort = options.webPort.value_or(options.headless ? 0 : serverOptions_.webPort);
        // Another copy of the game, or another user's, may hold the usual ports.
        serverOptions_.orFreePorts = true;
        startServer();
    }

    const WindowOptions window{.title = "Tovin", .size = options.windowSize, .offscreen = options.headless};
    if (std::string error; !Stage::getInstance()->openWindow(window, error)) throw std::runtime_error(error);
    if (!options.headless) Audio::open();
    Host::install(std::make_unique<DesktopHost>(folder, !options.headless));
}

DesktopGame::~DesktopGame() {
    Audio::close();
    GameApplication::shutdown();
    Host::install(nullptr);
}

void DesktopGame::run() {
    if (server_) server_->startThread();
    Stage::getInstance()->run(application_);
}

void DesktopGame::startServer() {
    server_ = std::make_unique<server::LocalServer>(serverOptions_);
    // A restart asks for the same ports again.
    const auto keep = [this](const char* kind, int& wanted, int taken) {
        if (wanted != 0 && wanted != taken) {
            const auto line = fmt::format("{} port {} is taken, so the built-in server took {}", kind, wanted, taken);
            Log::writeLine(line);
            fmt::print("{}: {}\n", options_.program, line);
        }
        wanted = taken;
    };
    keep("game", serverOptions_.gamePort, server_->gamePort());
    keep("web", serverOptions_.webPort, server_->webPort());
    Log::write("the built-in server listens on 127.0.0.1, game port {}, web port {}", server_->gamePort(),
               server_->webPort());

    Endpoints& endpoints = *Endpoints::getInstance();
    endpoints.gamePort = server_->gamePort();
    if (!options_.remoteWeb) endpoints.setWebBases(server_->webUrl());
    tellAboutDatabase();
}

void DesktopGame::tellAboutDatabase() {
    const std::filesystem::path& aside = server_->setAsideDatabase();
    if (aside.empty()) return;
    const auto sentence = fmt::format(
        "The built-in server's accounts were damaged. They are kept in {}, and new ones begin.", aside.string());
    Log::writeLine(sentence);
    tellPlayer(options_, MessageKind::Warning, sentence);
}

}  // namespace tovin
