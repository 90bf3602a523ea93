// The command line that the game and its driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Base/Geometry.h"
#include "Engine/Platform/MessageWindow.h"

namespace CLI {
class App;
}

namespace tovin {

struct GameOptions {
    // Also adds --version, and the options that go straight into the client's Endpoints.
    void describe(CLI::App& app);

    // The command's name, which begins its lines on the terminal. Set by describe.
    std::string program = "tovin";
    // Empty for the default.
    std::filesystem::path dataFolder;
    Size windowSize{960, 640};
    // Set by --server; otherwise the local server runs in this process.
    bool remoteServer = false;
    // Set by --web or one of the single bases.
    bool remoteWeb = false;
    bool logToTerminal = false;
    std::optional<std::uint64_t> seed;
    // For tools: no display, no sound, no other programs, and free ports.
    bool headless = false;
    // The built-in server's ports, when they are free; it takes others when they are not. Unset, they are 3005 and
    // 3006, or any free ones for the tools.
    std::optional<int> gamePort;
    std::optional<int> webPort;
    // Also shows start-up errors and notices in a window. The game sets it; the tools, which have no display, do not.
    std::function<void(MessageKind kind, const std::string& sentence)> showInWindow;
};

// One line on the terminal, "PROGRAM: SENTENCE", and the sentence in a window when the options ask for one.
void tellPlayer(const GameOptions& options, MessageKind kind, const std::string& sentence);

// Parses the command line and runs `program`. Whatever goes wrong is told to the player as one sentence, and the exit
// code is 1.
int runProgram(CLI::App& app, int argc, char** argv, const GameOptions& options, const std::function<int()>& program);

}  // namespace tovin
