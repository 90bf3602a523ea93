// Two families that write the same file leave it to the build order which of the two pictures the game shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace tovin {
namespace {

TEST(Content, EveryFileComesFromOneFamily) {
    const std::filesystem::path manifests = TOVIN_CONTENT_DIR "/manifests";
    ASSERT_TRUE(std::filesystem::is_directory(manifests));
    std::map<std::string, std::string> makers;
    for (const auto& entry : std::filesystem::directory_iterator(manifests)) {
        const std::string family = entry.path().filename();
        std::ifstream list(entry.path());
        for (std::string file; std::getline(list, file);) {
            const auto [maker, isFirst] = makers.emplace(file, family);
            EXPECT_TRUE(isFirst) << file << " comes from " << maker->second << " and " << family;
        }
    }
    EXPECT_GT(makers.size(), 100U);
}

}  // namespace
}  // namespace tovin
