// Where the farm's map, matrix and music are found.
#include <fmt/format.h>

#include "Network/Farm/QNSettingFarm.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

std::string cacheRoot() {
    return QNFileCacheManager::getInstance()->getPathRoot();
}

// Ends in a slash, so callers append the file name directly.
std::string mapFolder() {
    return cacheRoot() + "farm/" + "/map/";
}

}  // namespace

// The packaged map has a fixed relative path. Any other id is built under the cache root, so id 3
// ends in "map3.tmx". The file's existence is not checked here.
std::string QNSettingFarm::getPathMap(int mapID) const {
    return mapID == kPackagedMapID ? "farm/map.tmx" : fmt::format("{}map{}.tmx", mapFolder(), mapID);
}

std::string QNSettingFarm::getPathMatrix(int mapID) const {
    return mapID == kPackagedMapID ? "farm/matrix" : fmt::format("{}matrix{}", mapFolder(), mapID);
}

std::string QNSettingFarm::getPathSound(int soundID) const {
    return fmt::format("{}farm/sound/{}", cacheRoot(), soundID);
}

// Name "2" gives "farm2.mp3". When that file is not cached, a download is requested and the
// bundled track's path is returned, so the caller has a path at once and the requested track can
// only be played by a later call that finds it in the cache.
std::string QNSettingFarm::getPathSoundMapFromID(const std::string& name) const {
    const std::string folder = cacheRoot() + "sound/";
    const std::string file = "farm" + name + ".mp3";
    if (QNFileCacheManager::isCached(folder + file)) return folder + file;

    const std::string url = resourceURL("/resource/tovin/farm/sound/" + file);
    QNFileCacheManager::getInstance()->downloadControler->download(MessageDownload::file(url, folder, file));
    return "farm/sound/mp3/bgfarm.mp3";
}

void QNSettingFarm::playMusicMap(const std::string& name) const {
    QNSetting::getInstance()->playMusic(getPathSoundMapFromID(name), true);
}

}  // namespace tovin
