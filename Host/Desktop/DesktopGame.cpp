#include "Host/Desktop/DesktopGame.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Host/Desktop/DesktopHost.h"
#include "Support/Endpoints.h"
#include "Support/Utilities.h"

namespace tovin {

DesktopGame::DesktopGame(const GameOptions& options)
    : dataFolder_(options.dataFolder.empty() ? DataFolder::defaultPath() : options.dataFolder) {
    const std::filesystem::path& folder = dataFolder_.path();
    Log::openFile(folder / "tovin.log");
    Log::echoToTerminal(options.logToTerminal);
    Files::setWritablePath(folder);
    UserDefault::open(folder / "settings");
    if (options.seed) seedRandomNumbers(static_cast<std::uint32_t>(*options.seed));

    if (!options.remoteServer) {
        Endpoints& endpoints = *Endpoints::getInstance();
        serverOptions_.dataFolder = folder / "server";
        serverOptions_.seed = options.seed;
        serverOptions_.roundConstant = endpoints.cipherRoundConstant;
        if (options.headless) serverOptions_.gamePort = serverOptions_.webPort = 0;
        startServer();
        endpoints.gamePort = server_->gamePort();
        if (!options.remoteWeb) endpoints.setWebBases(server_->webUrl());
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
    serverOptions_.gamePort = server_->gamePort();
    serverOptions_.webPort = server_->webPort();
}

}  // namespace tovin
