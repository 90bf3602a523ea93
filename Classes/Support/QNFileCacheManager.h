// Knows where every remote file lives, on the server and in the cache, and what stands in for it until it arrives.
#pragma once

#include <map>
#include <string>

#include "Engine/Base/Immortal.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Services/Plist.h"
#include "Support/DownloadControler.h"

namespace tovin {

// The extensions of getURL and of getPathFromID, which number them differently.
namespace url_kind {
inline constexpr int kZip = 1;
inline constexpr int kPng = 2;
inline constexpr int kText = 3;
}  // namespace url_kind

namespace path_kind {
inline constexpr int kPng = 1;
inline constexpr int kJson = 2;
inline constexpr int kAtlas = 3;
inline constexpr int kPlist = 4;
}  // namespace path_kind

class LoadResourceDelegateProtocol {
public:
    virtual ~LoadResourceDelegateProtocol() = default;

    virtual void onProgressLoadResource(float /*fraction*/) {}
    virtual void onFinishLoadResource() {}
};

// A `type` is one of file_type.
class QNFileCacheManager {
public:
    static QNFileCacheManager* getInstance() { return immortal<QNFileCacheManager>(); }
    QNFileCacheManager();
    QNFileCacheManager(const QNFileCacheManager&) = delete;
    QNFileCacheManager& operator=(const QNFileCacheManager&) = delete;

    // For the end of the program: breaks off every transfer, joins the workers and drops what was decoded.
    void shutdown();

    // Addresses. With an id of 0, getURL gives the bare folder.
    std::string getURL(int type, int id, int kind) const;
    std::string getURLWithSize(const std::string& base) const;
    std::string getVersionURL(int type, int version) const;
    std::string getHorseURL(int id) const;

    // Places in the cache. Folders end in "/".
    std::string getPathRoot() const;
    std::string getRootPath(int type) const;
    std::string getPathFromURL(const std::string& url) const;
    // "" while the file is not there.
    std::string getPathFromID(int type, int id, int kind) const;
    // Whether a path that holds a server's name lies in the cache, and its file is there.
    static bool isCached(const std::string& path);

    // These refuse a path outside the cache. A relative one starts at its root.
    static bool createDirectory(const std::string& path);
    static bool writeFileData(const std::string& path, const std::string& data);
    // To getPathFromURL of its URL. A failed response is not written.
    bool writeResponseToFile(const HttpResponse& response) const;
    // Returns the picture's path.
    std::string saveScreenshot() const;

    // Each gives the cached file, or else queues its download and gives the packaged one.
    std::string getPathSoundMapFromID(const std::string& id);
    std::string getPathSoundMapFromID(int id) { return getPathSoundMapFromID(std::to_string(id)); }
    std::string getPathSoundMainFromID(const std::string& id);
    std::string getPathSoundMainFromID(int id) { return getPathSoundMainFromID(std::to_string(id)); }
    std::string getPathSoundHorseKickFromID(int id);
    std::string getPathSoundHorseMoveFromID(int id);
    std::string getPathMapTMXFromID(const std::string& id);
    std::string getPathMapTMXFromID(int id);
    std::string getPathMainTMXFromID(const std::string& id);
    std::string getPathMainTMXFromID(int id);
    // Sounds are fetched one by one as they are played, so there is no list to load.
    void loadListSoundName() {}

    // The packaged horse 0 until this one's package has arrived, which listeners hear as file_type::kHorse.
    Ref<SkeletonData> getHorse(int id);
    // Decoded once and kept. Null, or an empty dictionary, when the files cannot be read.
    Ref<SkeletonData> getAnimData(const std::string& json, const std::string& atlas);
    const Dictionary& getAnimData(const std::string& plist);
    // Lets go of the skeletons that no node shows, and with them their pictures; a race's effects stay decoded.
    void removeUnusedAnimData();
    // Decodes the first horses, one in each frame, and then the effects of a race.
    void loadAllAnimHorse(WeakRef<LoadResourceDelegateProtocol> listener);

    const Ref<DownloadControler> downloadControler = makeRef<DownloadControler>();

private:
    std::string soundPath(const std::string& name, const std::string& fallback);
    std::string boardPath(bool remote, const std::string& id, int downloadId);
    std::string lobbyPath(bool remote, const std::string& id, int downloadId);
    std::string cachedOrQueued(const std::string& path, Ref<MessageDownload> download, const std::string& fallback);

    Ref<SkeletonData> addHorse(int id);
    // False when a file is missing; broken ones would only arrive broken again.
    bool loadCachedHorse(int id);
    void preloadHorse(const std::vector<int>& ids, std::size_t next, WeakRef<LoadResourceDelegateProtocol> listener);
    void preloadEffects();

    std::map<int, Ref<SkeletonData>> horses_;
    std::map<std::string, Ref<SkeletonData>> skeletons_;
    std::map<std::string, Dictionary> dictionaries_;
};

}  // namespace tovin
