// tovin: the game on a Linux desktop.

#include <CLI/CLI.hpp>

#include "Host/Desktop/DesktopGame.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in describing the options throws outside runProgram.
int main(int argc, char** argv) {
    CLI::App app("A horse race at the village fair.", "tovin");
    tovin::GameOptions options;
    options.describe(app);
    // Started from a desktop menu, the game has no terminal to tell why it cannot start.
    options.showInWindow = [](tovin::MessageKind kind, const std::string& sentence) {
        tovin::showMessageWindow(kind, kind == tovin::MessageKind::Error ? "Tovin cannot start" : "Tovin", sentence);
    };
    return tovin::runProgram(app, argc, argv, options, [&] {
        tovin::DesktopGame(options).run();
        return 0;
    });
}
