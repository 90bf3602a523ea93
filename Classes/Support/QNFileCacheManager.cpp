#include "Support/QNFileCacheManager.h"

#include <filesystem>

#include "Support/CacheFolder.h"
#include "Support/Endpoints.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// The first horses all kick with the packaged sound.
constexpr int kLastPlainKick = 4;

// Any size that is neither mini nor normal takes the third name.
std::string bySizeClass(const char* mini, const char* normal, const char* other) {
    const int size = QNSetting::getInstance()->getSizeScreen();
    if (size == QNSetting::kSizeMini) return mini;
    return size == QNSetting::kSizeNormal ? normal : other;
}

std::string avatarFolderURL() {
    return Endpoints::getInstance()->avatarBase + "/avatar/";
}

std::string fileNameInURL(int id, int kind) {
    switch (kind) {
        case url_kind::kZip: return intToString(id) + ".zip";
        case url_kind::kPng: return intToString(id) + ".png";
        case url_kind::kText: return intToString(id) + ".txt";
        default: return "";
    }
}

// "items/a.png" is placed under the cache root, while a path starting with "/" is passed on as it
// is, for CacheFolder to accept or refuse.
std::string fromRoot(const std::string& path) {
    return path.starts_with('/') ? path : CacheFolder::root() + path;
}

}  // namespace

QNFileCacheManager::QNFileCacheManager() {
    std::error_code ignored;
    // A missing cache folder means that everything has to be downloaded. This must be asked before
    // the first getPathRoot, which creates the folder and would make the answer false from then
    // on. The error_code overload does not throw; a failed look counts as missing.
    QNSetting::getInstance()->setDowloadAll(!std::filesystem::exists(CacheFolder::root(), ignored));
}

void QNFileCacheManager::shutdown() {
    // Network and downloads are stopped before the decoded data is dropped. The plist dictionaries
    // are kept.
    HttpClient::getInstance()->shutdown();
    downloadControler->shutdown();
    horses_.clear();
    skeletons_.clear();
}

std::string QNFileCacheManager::getURL(int type, int id, int kind) const {
    // For id 7 as a picture on a normal screen, an item's address ends in
    // "/resource/tovin/Item/Norm/7.png". Types without a case below give the file name alone.
    std::string file = id > 0 ? fileNameInURL(id, kind) : "";
    switch (type) {
        case file_type::kItem: return getURLWithSize(resourceURL("/resource/tovin/Item/")) + file;
        case file_type::kAvatar: return avatarFolderURL() + bySizeClass("Small/", "Normal/", "HD/") + file;
        case file_type::kChecklist: return resourceURL("/resource/tovin/listdownload.txt") + file;
        default: return file;
    }
}

std::string QNFileCacheManager::getURLWithSize(const std::string& base) const {
    // The size folder is appended directly, so the base must end in "/".
    return base + bySizeClass("Mini/", "Norm/", "HD/");
}

std::string QNFileCacheManager::getVersionURL(int type, int version) const {
    // Only avatars have a folder here: version 3 of another type gives just "version3.txt", and
    // version 0 gives the folder alone.
    const std::string folder = type == file_type::kAvatar ? avatarFolderURL() : "";
    return version > 0 ? folder + "version" + intToString(version) + ".txt" : folder;
}

std::string QNFileCacheManager::getHorseURL(int id) const {
    return getURLWithSize(resourceURL("/resource/tovin/horse/")) + "horse" + intToString(id) + ".zip";
}

std::string QNFileCacheManager::getPathRoot() const {
    std::string root = CacheFolder::root();
    // Asked for by every picture of a screen: one look at the folder is cheaper than making each of its steps again.
    std::error_code ignored;
    if (!std::filesystem::is_directory(root, ignored)) CacheFolder::createFolder(root);
    return root;
}

std::string QNFileCacheManager::getRootPath(int type) const {
    switch (type) {
        case file_type::kItem: return getPathRoot() + "items/";
        case file_type::kHorse: return getPathRoot() + "horse/";
        default: return getPathRoot();
    }
}

std::string QNFileCacheManager::getPathFromURL(const std::string& url) const {
    // The name is derived from the URL alone, so a response stored by writeResponseToFile is found
    // again by asking with the same URL.
    return getPathRoot() + hasdcode(url);
}

bool QNFileCacheManager::isCached(const std::string& path) {
    return CacheFolder::hasFile(path);
}

bool QNFileCacheManager::createDirectory(const std::string& path) {
    return CacheFolder::createFolder(fromRoot(path));
}

bool QNFileCacheManager::writeFileData(const std::string& path, const std::string& data) {
    return CacheFolder::write(fromRoot(path), data);
}

bool QNFileCacheManager::writeResponseToFile(const HttpResponse& response) const {
    // A failed response stops at the first test, so it cannot overwrite a file stored earlier.
    return response.succeeded && CacheFolder::store(getPathFromURL(response.url), response.body);
}

std::string QNFileCacheManager::getPathSoundMapFromID(const std::string& id) {
    return soundPath("map" + id + ".mp3", "sound/map_default.ogg");
}

std::string QNFileCacheManager::getPathSoundMainFromID(const std::string& id) {
    return soundPath("main" + id + ".mp3", "sound/main_default.ogg");
}

std::string QNFileCacheManager::getPathSoundHorseKickFromID(int id) {
    const std::string packaged = "sound/horse_kick_default.ogg";
    // Id 4 still gets the packaged kick; id 5 is the first to be looked for as horse_kick5.mp3.
    return id <= kLastPlainKick ? packaged : soundPath("horse_kick" + intToString(id) + ".mp3", packaged);
}

std::string QNFileCacheManager::getPathSoundHorseMoveFromID(int id) {
    return soundPath("horse_move" + intToString(id) + ".mp3", "sound/horse_move_default.ogg");
}

std::string QNFileCacheManager::getPathMapTMXFromID(const std::string& id) {
    // This compares text, not numbers: "" and "0" give the packaged board, "12" a remote one. The
    // download carries id 0, where the int overload passes the real number.
    return boardPath(id > "0", id, 0);
}

std::string QNFileCacheManager::getPathMapTMXFromID(int id) {
    return boardPath(id != 0, intToString(id), id);
}

std::string QNFileCacheManager::getPathMainTMXFromID(const std::string& id) {
    return lobbyPath(id != "0", id, 0);
}

std::string QNFileCacheManager::getPathMainTMXFromID(int id) {
    return lobbyPath(id != 0, intToString(id), id);
}

std::string QNFileCacheManager::soundPath(const std::string& name, const std::string& fallback) {
    const std::string folder = getPathRoot() + "sound/";
    const std::string url = resourceURL("/resource/tovin/Sound/") + name;
    return cachedOrQueued(folder + name, MessageDownload::file(url, folder, name), fallback);
}

std::string QNFileCacheManager::boardPath(bool remote, const std::string& id, int downloadId) {
    const int cells = QNSetting::getInstance()->getMaxPath();
    const bool usual = cells == QNSetting::kDefaultMaxPath;
    // Two boards are packaged: one for the default number of cells and one that stands in for
    // every other number.
    std::string packaged = usual ? "Gamebackground/Map/map_horse.tmx" : "Gamebackground/Map/map_horse1.tmx";
    if (!remote) return packaged;

    const std::string root = getPathRoot();
    // The address is the same for every cell count; only the file picked from the unpacked folder
    // differs. If 60 is not the default, map 3 is looked for at map3/map_horse60.tmx.
    const std::string file = usual ? "/map_horse.tmx" : "/map_horse" + intToString(cells) + ".tmx";
    const std::string url = getURLWithSize(resourceURL("/resource/tovin/Map/")) + "map" + id + ".zip";
    return cachedOrQueued(root + "map" + id + file, MessageDownload::package(url, root, file_type::kMap, downloadId),
                          packaged);
}

std::string QNFileCacheManager::lobbyPath(bool remote, const std::string& id, int downloadId) {
    std::string packaged = "UI/newmain.tmx";
    if (!remote) return packaged;

    const std::string root = getPathRoot();
    const std::string url = getURLWithSize(resourceURL("/resource/tovin/Main/")) + "main" + id + ".zip";
    return cachedOrQueued(root + "main" + id + "/newmain.tmx",
                          MessageDownload::package(url, root, file_type::kMap, downloadId), packaged);
}

std::string QNFileCacheManager::cachedOrQueued(const std::string& path, Ref<MessageDownload> download,
                                               const std::string& fallback) {
    // The id in the path may be any text, so a path that CacheFolder does not admit is neither
    // looked up nor downloaded.
    if (!CacheFolder::admits(path)) return fallback;
    if (isCached(path)) return path;
    // Until the file arrives, each call hands over its request again and returns the fallback.
    downloadControler->download(std::move(download));
    return fallback;
}

}  // namespace tovin
