// Reads and unpacks zip archives, which may come from anyone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

class Zip {
public:
    static constexpr std::size_t kMaxUnpackedBytes = 256 << 20;

    struct Entry {
        // Relative, and without a ".." step.
        std::string name;
        std::string bytes;

        bool isFolder() const { return name.ends_with('/'); }
    };

    // The whole archive or nothing. It is refused for an entry that is a link, has a name that leaves its folder or
    // fails its checksum, and when the entries hold more than maxBytes together.
    static std::optional<std::vector<Entry>> parse(std::string_view archive, std::size_t maxBytes = kMaxUnpackedBytes);

    // No file in the folder changes until all have been written aside. A failure logs one line.
    static bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);
};

}  // namespace tovin
