// tovin-server: the local server on its own, until it is interrupted.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "Engine/Base/Log.h"
#include "LocalServer/LocalServer.h"

namespace {

using tovin::server::LocalServer;
using tovin::server::ServerOptions;

// Binds each option to a field of options by reference, so app.parse writes the values straight
// into it and a missing option keeps the value already there.
void describeOptions(CLI::App& app, ServerOptions& options) {
    const CLI::Range anyPort(0, 65'535);
    app.set_version_flag("--version", "tovin-server " TOVIN_VERSION);
    // Defaults apply only to options added after this line, so it has to precede the add_option
    // calls for the help to show the starting values.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataFolder, "Where accounts, farms and uploaded avatars are kept")
        ->type_name("DIR");
    app.add_option("--port", options.gamePort, "The game port; 0 takes any free one")->check(anyPort);
    app.add_option("--web-port", options.webPort, "The web port; 0 takes any free one")->check(anyPort);
    app.add_option("--seed", options.seed, "The same seed gives the same games");
}

void serveUntilInterrupted(const ServerOptions& options) {
    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    LocalServer server(options);
    if (const auto& aside = server.setAsideDatabase(); !aside.empty()) {
        fmt::print("The database was damaged. It is kept in {}, and a new one begins.\n", aside.string());
    }
    // Asks the server for its ports, since an option of 0 does not tell which port was taken.
    fmt::print("Listening on 127.0.0.1: game port {}, web port {}\n", server.gamePort(), server.webPort());
    // Output to a pipe or file is buffered, and the wait below would otherwise hold this line back
    // from whoever reads the ports.
    std::fflush(stdout);
    server.startThread();

    int signal = 0;
    // Sleeps until one of the two signals is pending. Returning then destroys the server, so its
    // destructor still runs.
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The game and web server for Tovin clients on this machine.", "tovin-server");
    ServerOptions options;
    describeOptions(app, options);
    tovin::Log::echoToTerminal(true);
    try {
        app.parse(argc, argv);
        serveUntilInterrupted(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Has to stand before the handler below, because CLI's exceptions derive from
        // std::runtime_error: --help would otherwise be reported as an error with code 1.
        return app.exit(helpOrVersion);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "tovin-server: {}\n", error.what());
        return 1;
    }
}
