// The pictures that players upload, as files in the data folder.
#pragma once

#include "LocalServer/Store/Database.h"

namespace tovin::server {

class Avatars {
public:
    // Lower numbers are the computer players' pictures in the web root.
    static constexpr int kFirstUpload = 1001;

    static std::filesystem::path file(const std::filesystem::path& dataFolder, int avatar);

    Avatars(Database& database, std::filesystem::path dataFolder)
        : database_(database), dataFolder_(std::move(dataFolder)) {}

    // Makes a Base64 PNG or JPEG the owner's avatar under a number never used before, so no cache shows an old picture.
    // Nothing when the text is no such picture.
    std::optional<int> upload(int owner, std::string_view base64);

private:
    Database& database_;
    std::filesystem::path dataFolder_;
};

}  // namespace tovin::server
