/*
 * Claims a folder for one process by holding an flock on a file named "lock" inside it, from
 * construction to destruction.
 */
#include "Host/Desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Services/Files.h"
#include "LocalServer/LocalServer.h"

namespace tovin {

std::filesystem::path DataFolder::defaultPath() {
    return server::ServerOptions::defaultDataFolder().parent_path();
}

DataFolder::DataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path)) {
    if (Files::createFolders(path_) && access(path_.c_str(), W_OK) == 0) {
        lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (lock_ < 0) throw std::runtime_error(fmt::format("cannot write to the data folder {}", path_.string()));
    // LOCK_NB fails at once instead of waiting. The system drops the lock when the process dies,
    // so a leftover file blocks nobody.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(lock_);
        throw std::runtime_error(fmt::format("another copy of the game is using {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace tovin
