// The folder of downloaded files, and the one guard that keeps names sent by a server inside it.
#pragma once

#include <string>
#include <string_view>

namespace tovin {

// Paths are absolute, as root() begins them. One that admits() refuses fails every operation.
class CacheFolder {
public:
    // Ends in "/". Empty while the host names no writable folder; nothing is cached then.
    static std::string root();
    // Logs a path that it refuses.
    static bool admits(const std::string& path);

    static bool hasFile(const std::string& path);
    // With its parents, for the owner only.
    static bool createFolder(const std::string& path);
    // Creates the file's folder, and never leaves half a file.
    static bool write(const std::string& path, std::string_view bytes);
    // Writes a downloaded file and logs how that went.
    static bool store(const std::string& path, std::string_view bytes);
};

}  // namespace tovin
