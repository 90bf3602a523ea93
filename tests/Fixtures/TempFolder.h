// A fresh folder that is deleted with the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace tovin {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tovin-test-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so it needs the string's own
        // buffer.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    // A copy would delete the same folder a second time, perhaps while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    // Returns the file's absolute name.
    std::string write(const std::string& name, std::string_view bytes) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the name is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tovin
