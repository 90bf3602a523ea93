#include "Host/Desktop/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "Support/Endpoints.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kDefaultWebPort = 3006;

std::optional<int> numberBetween(const std::string& text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && number >= least && number <= most ? std::optional(number) : std::nullopt;
}

void useServer(const std::string& address) {
    const auto pieces = split(address, ":", true);
    Endpoints& endpoints = *Endpoints::getInstance();
    const auto port = pieces.size() == 1 ? endpoints.gamePort : numberBetween(pieces[1], 1, 65'535);
    if (pieces.size() > 2 || pieces[0].empty() || !port) throw CLI::ValidationError("--server", "expected HOST[:PORT]");
    endpoints.gameHost = pieces[0];
    endpoints.gamePort = *port;
    endpoints.setWebBases(fmt::format("http://{}:{}", pieces[0], kDefaultWebPort));
}

std::string webBase(const std::string& option, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError(option, "expected an http or https address");
    }
    return url.substr(0, url.find_last_not_of('/') + 1);
}

Size windowSizeOf(const std::string& text) {
    const auto sides = split(text, "x", true);
    const auto width = numberBetween(sides.front(), 240, 8192);
    const auto height = numberBetween(sides.back(), 160, 8192);
    if (sides.size() != 2 || !width || !height) throw CLI::ValidationError("--size", "expected a size like 960x640");
    return {static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace

// Options act in the order in which they are added here, so the more specific ones come later.
void GameOptions::describe(CLI::App& app) {
    using Text = const std::string&;
    const auto option = [&app](Text name, Text type, Text help, const std::function<void(Text)>& apply) {
        app.add_option_function<std::string>(name, apply, help)->type_name(type);
    };
    Endpoints& endpoints = *Endpoints::getInstance();

    program = app.get_name();
    app.set_version_flag("--version", program + " " TOVIN_VERSION);
    option("--server", "HOST[:PORT]", "Play on this game server instead of the built-in one", [this](Text address) {
        useServer(address);
        remoteServer = true;
    });
    option("--web", "URL", "The resource, avatar and API base", [this, &endpoints](Text url) {
        endpoints.setWebBases(webBase("--web", url));
        remoteWeb = true;
    });
    for (const auto& [name, base] :
         {std::pair{"--resource-base", &endpoints.resourceBase}, std::pair{"--avatar-base", &endpoints.avatarBase},
          std::pair{"--api-base", &endpoints.apiBase}}) {
        option(name, "URL", "That base alone", [this, name = name, base = base](Text url) {
            *base = webBase(name, url);
            remoteWeb = true;
        });
    }
    app.add_option("--round-constant", endpoints.cipherRoundConstant, "The cipher's constant, as the server has it");
    app.add_option("--keep-alive-constant", endpoints.keepAliveConstant, "The same for a race's keep-alive");
    app.add_option("--data-dir", dataFolder, "Where settings, cache and local accounts are kept")->type_name("DIR");
    option("--size", "WxH", "The window's size", [this](Text size) { windowSize = windowSizeOf(size); });
    app.add_flag("--verbose", logToTerminal, "Also write the log to the terminal");
}

void tellPlayer(const GameOptions& options, MessageKind kind, const std::string& sentence) {
    fmt::print(stderr, "{}: {}\n", options.program, sentence);
    std::fflush(stderr);
    if (options.showInWindow) options.showInWindow(kind, sentence);
}

int runProgram(CLI::App& app, int argc, char** argv, const GameOptions& options, const std::function<int()>& program) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        // Only whoever typed the command line can have got it wrong, and they are reading the terminal.
        fmt::print(stderr, "{}: {}\n", options.program, mistake.what());
        return 1;
    } catch (const std::runtime_error& error) {
        tellPlayer(options, MessageKind::Error, error.what());
        return 1;
    }
}

}  // namespace tovin
