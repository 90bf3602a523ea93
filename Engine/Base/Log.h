// The engine's log: a size-bounded file, and the terminal on request. Safe to use from any thread.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

class Log {
public:
    using Listener = std::function<void(std::string_view line)>;

    // Each line goes to the file at once, except that while a batch lives they go together at its end.
    struct Batch {
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    // A full file becomes "<name>.1", replacing the one before. False when the file cannot be written.
    static bool openFile(const std::filesystem::path& path);
    static void echoToTerminal(bool on);
    // One listener hears every line; an empty function removes it.
    static void setListener(Listener listener);

    static void writeLine(std::string_view line);
    template <class... Args>
    static void write(fmt::format_string<Args...> format, Args&&... args) {
        writeLine(fmt::format(format, std::forward<Args>(args)...));
    }

    // Logs that a packaged file or a text which the build should have supplied is not there. A driven run fails on it.
    static void reportMissing(const std::string& name);
    static std::vector<std::string> missingContent();
};

}  // namespace tovin
