/*
 * Takes each line from writeLine to the file, the terminal and the listener, whichever are set.
 * One LogState holds everything; the public functions lock its mutex, while open() and append()
 * expect it to be held already. Batches are counted, so they may nest or overlap across threads,
 * and the flush waits for the last one to end.
 */
#include "Engine/Base/Log.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>

#include "Engine/Base/Immortal.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

constexpr std::streamoff kMaxFileBytes = 1 << 20;

struct LogState {
    std::mutex mutex;
    fs::path path;
    std::ofstream file;
    std::streamoff bytes = 0;
    int batches = 0;
    bool echo = false;
    Log::Listener listener;
    std::set<std::string> missing;

    void open() {
        file = std::ofstream(path, std::ios::app | std::ios::ate);
        // An existing file is continued, so its present size counts towards the limit.
        bytes = file.tellp();
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ignored);
    }

    void append(std::string_view line) {
        // The size is checked before writing, so the last line may carry a file past the limit.
        // The full file is moved away before open(), which then starts a new one under the old
        // name.
        if (bytes >= kMaxFileBytes) {
            std::error_code ignored;
            fs::rename(path, fs::path(path) += ".1", ignored);
            open();
        }
        file << line << '\n';
        bytes += std::ssize(line) + 1;
        if (batches == 0) file.flush();
    }
};

LogState& state() {
    return *immortal<LogState>();
}

}  // namespace

Log::Batch::Batch() {
    const std::scoped_lock lock(state().mutex);
    ++state().batches;
}

Log::Batch::~Batch() {
    const std::scoped_lock lock(state().mutex);
    if (--state().batches == 0 && state().file.is_open()) state().file.flush();
}

bool Log::openFile(const fs::path& path) {
    const std::scoped_lock lock(state().mutex);
    state().path = path;
    state().open();
    return state().file.is_open();
}

void Log::echoToTerminal(bool on) {
    const std::scoped_lock lock(state().mutex);
    state().echo = on;
}

void Log::setListener(Listener listener) {
    const std::scoped_lock lock(state().mutex);
    state().listener = std::move(listener);
}

void Log::writeLine(std::string_view line) {
    while (line.ends_with('\n')) line.remove_suffix(1);
    const std::scoped_lock lock(state().mutex);
    if (state().file.is_open()) state().append(line);
    if (state().echo) std::cerr << line << '\n';
    // The mutex is still held here, so a listener must not call back into Log.
    if (state().listener) state().listener(line);
}

void Log::reportMissing(const std::string& name) {
    // This comes before the lock because writeLine takes the same mutex, which is not recursive. A
    // name reported twice is logged twice but listed once.
    write("missing: {}", name);
    const std::scoped_lock lock(state().mutex);
    state().missing.insert(name);
}

std::vector<std::string> Log::missingContent() {
    const std::scoped_lock lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

}  // namespace tovin
