/*
 * Keeps cached files under one root by testing each path as text before the file system is
 * touched. The existence test, folder creation and writing all pass through admits() first, and
 * store() reaches it through write().
 */
#include "Support/CacheFolder.h"

#include "Engine/Services/Files.h"
#include "Support/Host.h"
#include "Support/QNLog.h"

namespace tovin {

std::string CacheFolder::root() {
    const std::string writable = Host::current().getWritablePath();
    // The closing slash matters to the prefix test: with the root "/data/.tovins/", the neighbour
    // "/data/.tovins-old/a" does not match.
    return writable.empty() ? "" : std::filesystem::absolute(writable + "/.tovins/").string();
}

bool CacheFolder::admits(const std::string& path) {
    const std::string base = root();
    if (base.empty()) return false;
    // The system would read a name only up to a zero byte, and so see other steps than are checked here.
    const bool inside =
        path.starts_with(base) && path.find('\0') == std::string::npos && !Files::climbsUp(path.substr(base.size()));
    if (!inside) QNLog::writeLog("refused a path outside the cache: %s", path.c_str());
    return inside;
}

bool CacheFolder::hasFile(const std::string& path) {
    return admits(path) && Files::exists(path);
}

bool CacheFolder::createFolder(const std::string& path) {
    return admits(path) && Files::createFolders(path);
}

bool CacheFolder::write(const std::string& path, std::string_view bytes) {
    // The order counts: a refused path creates no folder, and the file is written only once its
    // folder exists.
    return admits(path) && Files::createFolders(Files::folderOf(path)) && Files::write(path, bytes);
}

bool CacheFolder::store(const std::string& path, std::string_view bytes) {
    QNLog::writeLog("%s", path.c_str());
    if (write(path, bytes)) return true;
    QNLog::writeLog("!!! Failed to create file on the disk");
    return false;
}

}  // namespace tovin
