// tovin-drive: plays the game from a script. A line that says "relaunch" ends the game and starts it again.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tests/Fixtures/TempFolder.h"
#include "tools/player/GameDriver.h"

namespace {

using namespace tovin;

// Each is padded with empty lines, so that a failure names the line of the whole file.
std::vector<std::string> readLaunches(const std::string& path) {
    std::vector<std::string> launches(1);
    std::ifstream file(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);) {
        ++lines;
        if (line == "relaunch") {
            launches.emplace_back(lines, '\n');
        } else {
            launches.back() += line + '\n';
        }
    }
    return launches;
}

int play(const GameOptions& options, const std::string& text) {
    try {
        GameDriver driver(options);
        Script script(driver, std::cout);
        driver.addSteps(script);
        script.run(text);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "tovin-drive: " << error.what() << '\n';
        return 1;
    }
}

// The client lives in singletons, so every launch needs a process of its own.
bool playInOwnProcess(const GameOptions& options, const std::string& text) {
    const pid_t child = fork();
    if (child == 0) std::exit(play(options, text));
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Tovin from a script, without a display.", "tovin-drive");
    GameOptions options;
    std::string scriptFile;
    options.describe(app);
    app.add_option("--seed", options.seed, "The same seed gives the same game");
    app.add_option("script", scriptFile, "One step a line")->required()->check(CLI::ExistingFile);

    return runProgram(app, argc, argv, options, [&] {
        const TempFolder fresh;
        if (options.dataFolder.empty()) options.dataFolder = fresh.path();
        const auto launches = readLaunches(scriptFile);
        for (std::size_t index = 0; index + 1 < launches.size(); ++index) {
            if (!playInOwnProcess(options, launches[index])) return 1;
        }
        return play(options, launches.back());
    });
}
