// Finds packaged and downloaded files along the search paths, and reads and writes whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

class Files {
public:
    // The folder of the packaged files; by default the one that the build filled.
    static void setPackageRoot(std::filesystem::path root);
    static std::filesystem::path getPackageRoot();

    // The player's data folder.
    static void setWritablePath(std::filesystem::path folder);
    static std::filesystem::path getWritablePath();

    // Tried in order before the package root itself. A relative one lies below the package root.
    static void setSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> getSearchPaths();

    // Picture pixels per design unit, for files found on a search path or named by an absolute path.
    static void setContentScale(float scale);
    static float getContentScale();

    struct Found {
        std::filesystem::path path;
        // Pixels per design unit: 1 for a file found in the package root itself, else the content scale.
        float scale = 1;
    };
    // An absolute name stands for itself. Logs nothing.
    static std::optional<Found> find(const std::string& name);
    static bool exists(const std::string& name) { return find(name).has_value(); }

    // The bytes of a file that find() finds. One that is missing, unreadable or unreasonably large logs one line,
    // which for a missing relative name is Log::reportMissing's.
    static std::optional<std::string> read(const std::string& name);
    // The line that read() logs for a file that is not there.
    static void reportAbsent(const std::string& name);

    // Writes aside, flushes and renames, so that even a power cut leaves the old file or the new one, never a part.
    // Only its owner may read it.
    static bool write(const std::filesystem::path& path, std::string_view bytes);
    // Renames a damaged file or folder to NAME.damaged, or NAME.damaged.2 and on when that is taken, so that every
    // one set aside is kept. The new name, or none when it could not be moved.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);
    // With its parents, for the owner only. True when the folder is there afterwards.
    static bool createFolders(const std::filesystem::path& folder);

    // "a/b/c.tmx" gives "a/b/", and "c.tmx" gives "".
    static std::string folderOf(const std::string& name);
    // Whether one of the path's steps is "..".
    static bool climbsUp(const std::filesystem::path& path);
};

}  // namespace tovin
