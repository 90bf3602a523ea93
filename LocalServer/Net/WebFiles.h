// What the web port serves: the web root, uploaded avatars and the client's configuration. Any thread may use it.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tovin::server {

class WebFiles {
public:
    WebFiles(std::filesystem::path webRoot, std::filesystem::path dataFolder);

    // A path is that of the URL, as in "/resource/tovin/updatenew".
    std::optional<std::string> find(const std::string& path) const;

    // From now on the path has this body; without one it is not found.
    void replace(const std::string& path, std::optional<std::string> body);

private:
    std::optional<std::string> findUpload(std::string_view path) const;

    const std::filesystem::path webRoot_;
    const std::filesystem::path dataFolder_;
    // Served where the web root has no file of the name.
    const std::map<std::string, std::string> defaults_;

    mutable std::mutex mutex_;
    std::map<std::string, std::optional<std::string>> replaced_;
};

}  // namespace tovin::server
