#include "LocalServer/Net/WebFiles.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "LocalServer/Store/Avatars.h"

namespace tovin::server {
namespace {

std::string zipOfOneFile(const char* name, std::string_view contents) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive lets go of its source, which is still to be read.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    zip_stat_t written;
    if (!archive ||
        zip_file_add(archive, name, zip_source_buffer(archive, contents.data(), contents.size(), 0), 0) < 0 ||
        zip_close(archive) < 0 || zip_source_stat(memory.get(), &written) < 0 || zip_source_open(memory.get()) < 0) {
        throw std::runtime_error("cannot pack the picture package");
    }
    std::string bytes(written.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

// The client compares these as they stand, so none ends in a line break.
std::map<std::string, std::string> defaultFiles() {
    return {
        // Newest version; forced; prompt in Vietnamese and English; address; 72 switches the lucky spin on.
        {"/resource/tovin/updatenew", "71;0;;;;72"},
        // Board, lobby and their music; event picture; ring and ladder length; horses per player.
        {"/resource/tovin/newconfig", "0,0,0,0,,56,6,4"},
        // Table games on; version; a switch for each game.
        {"/resource/tovin/gamecard_flag.txt", "1;71;1,1,1,1,1,1"},
        // A new stamp restarts the clients of this range of versions.
        {"/resource/tovin/reload.txt", "1,71,71"},
        // "1" would put the client into Vietnamese instead of the device's language.
        {"/api/getinfo.php", "0"},
        {"/resource/tovin/imagesvn.zip", zipOfOneFile("imagesvn.txt", "This package replaces no pictures.\n")},
    };
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code notThere;
    if (!std::filesystem::is_regular_file(path, notThere)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool staysInside(const std::filesystem::path& relative) {
    return relative.native().find('\0') == std::string::npos && std::ranges::count(relative, "..") == 0;
}

std::optional<int> numberBetween(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
    if (error != std::errc() || std::string_view(rest, text.data() + text.size()) != suffix) return std::nullopt;
    return number;
}

}  // namespace

WebFiles::WebFiles(std::filesystem::path webRoot, std::filesystem::path dataFolder)
    : webRoot_(std::move(webRoot)), dataFolder_(std::move(dataFolder)), defaults_(defaultFiles()) {}

std::optional<std::string> WebFiles::find(const std::string& path) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = replaced_.find(path); found != replaced_.end()) return found->second;
    }
    if (auto upload = findUpload(path)) return upload;

    const auto relative = std::filesystem::path(path).relative_path();
    if (!staysInside(relative)) return std::nullopt;
    if (auto file = readFile(webRoot_ / relative)) return file;

    const auto found = defaults_.find(path);
    return found == defaults_.end() ? std::nullopt : std::optional(found->second);
}

void WebFiles::replace(const std::string& path, std::optional<std::string> body) {
    const std::scoped_lock lock(mutex_);
    replaced_[path] = std::move(body);
}

// An upload is served as it came, for every size class.
std::optional<std::string> WebFiles::findUpload(std::string_view path) const {
    for (const auto* folder : {"/avatar/Small/", "/avatar/Normal/", "/avatar/HD/"}) {
        if (const auto avatar = numberBetween(path, folder, ".png"))
            return readFile(Avatars::file(dataFolder_, *avatar));
    }
    // The picture under a number never changes, so it has one version.
    const auto avatar = numberBetween(path, "/avatar/version", ".txt");
    std::error_code notThere;
    if (avatar && std::filesystem::exists(Avatars::file(dataFolder_, *avatar), notThere)) return "1";
    return std::nullopt;
}

}  // namespace tovin::server
