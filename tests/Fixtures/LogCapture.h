// Keeps everything that any thread logs while it exists.
#pragma once

#include <mutex>
#include <string>

#include "Engine/Base/Log.h"

namespace tovin::test {

// Collects log lines in one text, each ended by a newline. Not copyable, since the listener points
// at this very object.
class LogCapture {
public:
    LogCapture() {
        Log::setListener([this](std::string_view line) {
            const std::scoped_lock lock(mutex_);
            text_.append(line).push_back('\n');
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::setListener(nullptr); }

    bool holds(std::string_view text) const { return count(text) > 0; }

    std::size_t count(std::string_view text) const {
        const std::scoped_lock lock(mutex_);
        std::size_t found = 0;
        // Goes on after the end of each match, so matches do not overlap: "aa" is found twice in
        // "aaaa". The text must not be empty, or the search would not advance.
        for (auto at = text_.find(text); at != std::string::npos; at = text_.find(text, at + text.size())) ++found;
        return found;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace tovin::test
