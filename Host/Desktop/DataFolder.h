// The folder in which one running copy of the game keeps everything.
#pragma once

#include <filesystem>

namespace tovin {

class DataFolder {
public:
    // "tovin" in the user's data home.
    static std::filesystem::path defaultPath();

    // Creates and locks it, or throws std::runtime_error with one line for the player.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace tovin
