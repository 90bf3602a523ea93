/*
 * Resolves names to files on disk and reads and writes them whole. The settings live in one place
 * behind a mutex and are copied out one at a time, so the disk is used without the lock, and a
 * change made during a lookup may affect just part of it. Writing goes through a temporary
 * neighbour that is renamed over the target.
 */
#include "Engine/Services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 64 << 20;

struct Places {
    std::mutex mutex;
    fs::path packageRoot = TOVIN_PACKAGE_DIR;
    fs::path writable;
    std::vector<std::string> searchPaths;
    float contentScale = 1;
};

Places& places() {
    return *immortal<Places>();
}

// Returns a copy, so nothing refers to the field once the lock is gone.
template <class T>
T get(T Places::*field) {
    const std::scoped_lock lock(places().mutex);
    return places().*field;
}

template <class T>
void set(T Places::*field, T value) {
    const std::scoped_lock lock(places().mutex);
    places().*field = std::move(value);
}

bool isFile(const fs::path& path) {
    // Keeps errors from throwing: a path that cannot be examined counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again with the same bytes; a partial one goes on with the
        // rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is only lasting once the folder that holds the name is on the disk too.
void syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not treated as a failure, as the renamed file is already in place.
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

void Files::setPackageRoot(fs::path root) {
    set(&Places::packageRoot, std::move(root));
}

fs::path Files::getPackageRoot() {
    return get(&Places::packageRoot);
}

void Files::setWritablePath(fs::path folder) {
    set(&Places::writable, std::move(folder));
}

fs::path Files::getWritablePath() {
    return get(&Places::writable);
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    set(&Places::searchPaths, std::move(folders));
}

std::vector<std::string> Files::getSearchPaths() {
    return get(&Places::searchPaths);
}

void Files::setContentScale(float scale) {
    set(&Places::contentScale, scale);
}

float Files::getContentScale() {
    return get(&Places::contentScale);
}

std::optional<Files::Found> Files::find(const std::string& name) {
    if (fs::path(name).is_absolute()) {
        return isFile(name) ? std::optional(Found{name, getContentScale()}) : std::nullopt;
    }
    const fs::path root = getPackageRoot();
    for (const std::string& folder : getSearchPaths()) {
        // Joining with an absolute folder replaces the root, so search paths outside the package
        // work too. An empty name leads to a folder, which isFile() turns down.
        if (fs::path path = root / folder / name; isFile(path)) return Found{std::move(path), getContentScale()};
    }
    if (fs::path path = root / name; isFile(path)) return Found{std::move(path), 1};
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) {
    const auto found = find(name);
    if (!found) {
        reportAbsent(name);
        return std::nullopt;
    }

    std::error_code error;
    const std::uintmax_t size = fs::file_size(found->path, error);
    // Tested before the buffer is made, so a huge file costs no memory. The limit is 64 MiB.
    if (!error && size <= kMaxFileBytes) {
        std::string bytes(size, '\0');
        std::ifstream file(found->path, std::ios::binary);
        // Fails if the file has become shorter than its measured size, so a partial read is not
        // returned.
        if (file.read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
    }
    Log::write("cannot read {}", name);
    return std::nullopt;
}

void Files::reportAbsent(const std::string& name) {
    if (name.empty() || fs::path(name).is_absolute()) {
        Log::write("no such file: {}", name);
    } else {
        Log::reportMissing(name);
    }
}

bool Files::write(const fs::path& path, std::string_view bytes) {
    // mkstemp needs the six X at the end and replaces them in place. The same folder as the target
    // keeps the rename within one file system.
    std::string aside = path.string() + ".XXXXXX";
    const int file = mkstemp(aside.data());
    if (file < 0) return false;
    // Flushed before the rename, so that a power cut leaves the old file or the new one and never an empty one.
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    // The close stands first so that it happens even after a failed write. If any step fails, the
    // temporary file is removed below.
    if (close(file) == 0 && written && rename(aside.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    unlink(aside.c_str());
    return false;
}

std::optional<fs::path> Files::setAside(const fs::path& path) {
    constexpr int kMostKept = 1000;
    std::error_code error;
    for (int number = 1; number <= kMostKept; ++number) {
        fs::path aside = fs::path(path) += number == 1 ? ".damaged" : fmt::format(".damaged.{}", number);
        // The link itself is examined, so even a dangling one counts as taken. Without this test
        // the rename could replace a file set aside earlier.
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(path, aside, error);
        // A rename that fails would hardly do better under the next number, so the search ends.
        if (error) break;
        return aside;
    }
    Log::write("cannot set {} aside", path.string());
    return std::nullopt;
}

bool Files::createFolders(const fs::path& folder) {
    fs::path partial;
    // For "a/b" this makes "a", then "a/b". Results are ignored because mkdir also fails on
    // folders that exist, which keep their permissions; the check at the end decides.
    for (const fs::path& step : folder) mkdir((partial /= step).c_str(), S_IRWXU);
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Files::folderOf(const std::string& name) {
    // Without a slash npos + 1 wraps to 0, which gives the empty string.
    return name.substr(0, name.rfind('/') + 1);
}

bool Files::climbsUp(const fs::path& path) {
    // Compares whole steps, so "a/../b" counts and "a..b" does not.
    return std::find(path.begin(), path.end(), "..") != path.end();
}

}  // namespace tovin
