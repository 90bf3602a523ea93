/*
 * Looks an item's picture up in the file cache and, when it is missing, starts a download and
 * returns an empty path at once.
 */
#include "Shop/ItemPicture.h"

#include "Support/QNFileCacheManager.h"

namespace tovin {

std::string itemPictureOrFetch(int metaId) {
    auto* cache = QNFileCacheManager::getInstance();
    if (std::string path = cache->getPathFromID(file_type::kItem, metaId, path_kind::kPng); !path.empty()) return path;
    const std::string file = "item" + std::to_string(metaId) + ".png";
    // The kind's id travels with the download, so the finished file can be matched to its item.
    cache->downloadControler->download(MessageDownload::file(cache->getURL(file_type::kItem, 0, url_kind::kPng) + file,
                                                             cache->getRootPath(file_type::kItem), file,
                                                             file_type::kItem, metaId));
    return "";
}

}  // namespace tovin
