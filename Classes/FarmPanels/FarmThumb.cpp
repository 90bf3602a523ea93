/*
 * Turns a picture's server name into a cache path and a download address, and queues the file only
 * when the cache lacks it. Call fetch first: it sets the path that isThere and sprite read, and
 * the address that isFor compares.
 */
#include "FarmPanels/FarmThumb.h"

#include "Network/Farm/PictureName.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr const char* kFolder = "farm/thumb/";
constexpr const char* kAddress = "/resource/tovin/farm/thumb/";

}  // namespace

std::string FarmThumb::cachePath(const std::string& fileName) {
    const std::string plain = plainPictureName(fileName);
    return plain.empty() ? "" : QNFileCacheManager::getInstance()->getPathRoot() + kFolder + plain;
}

void FarmThumb::fetch(const std::string& fileName, int kind) {
    path_ = cachePath(fileName);
    // Cleared before the early return, so that after a refused name isFor no longer matches the
    // previous picture's download.
    url_.clear();
    if (path_.empty()) return;
    auto* cache = QNFileCacheManager::getInstance();
    url_ = cache->getURLWithSize(resourceURL(kAddress)) + fileName;
    if (isThere()) return;
    cache->downloadControler->download(MessageDownload::file(url_, cache->getPathRoot() + kFolder, fileName, kind, 0));
}

bool FarmThumb::isThere() const {
    return !path_.empty() && QNFileCacheManager::isCached(path_);
}

bool FarmThumb::isFor(const MessageDownload* download) const {
    return download && !url_.empty() && download->url == url_;
}

Ref<Sprite> FarmThumb::sprite() const {
    return isThere() ? Sprite::create(path_) : nullptr;
}

}  // namespace tovin
