// The command line that the game and its driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Base/Geometry.h"

namespace CLI {
class App;
}

namespace tovin {

struct GameOptions {
    // Also adds --version, and the options that go straight into the client's Endpoints.
    void describe(CLI::App& app);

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
};

// Parses the command line and runs `program`. Whatever goes wrong is one line on the terminal and the exit code 1.
int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

}  // namespace tovin
