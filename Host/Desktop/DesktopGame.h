// Everything that a run of the game needs around it: data folder, log, settings, host, window and local server.
#pragma once

#include "App/GameApplication.h"
#include "Host/Desktop/DataFolder.h"
#include "Host/Desktop/GameOptions.h"
#include "LocalServer/LocalServer.h"

namespace tovin {

// There is one in a process's life, since the client keeps its state in singletons.
class DesktopGame {
public:
    // Throws std::runtime_error with one line for the player.
    explicit DesktopGame(const GameOptions& options);
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;
    ~DesktopGame();

    // In real time, until the player leaves.
    void run();

    // For a tool that moves time on by itself.
    GameApplication& application() { return application_; }
    // Null while it is stopped, and when playing on another server.
    server::LocalServer* localServer() const { return server_.get(); }
    void stopServer() { server_.reset(); }
    // On the ports it had before, unless another program has taken them since. Points the client at the server, tells
    // the log which ports it took, and the player when it had to begin new accounts.
    void startServer();

private:
    void tellAboutDatabase();

    GameOptions options_;
    DataFolder dataFolder_;
    server::ServerOptions serverOptions_;
    std::unique_ptr<server::LocalServer> server_;
    GameApplication application_;
};

}  // namespace tovin
