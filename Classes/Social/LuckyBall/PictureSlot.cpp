/*
 * Shows a web picture from the file cache, or downloads it first and then shows it from there;
 * url_ remembers the latest request, and an answer for another address is not drawn.
 */
#include "Social/LuckyBall/PictureSlot.h"

#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {

void PictureSlot::show(Node& cell, const std::string& url, const std::string& tag, Place place) {
    url_ = url;
    const std::string path = QNFileCacheManager::getInstance()->getPathFromURL(url);
    if (Files::exists(path)) return showFile(cell, path, place);
    // The cell outlives the download, and the slot lives in the cell.
    HttpDowndload::download(
        url, &cell,
        [this, &cell, place = std::move(place)](const HttpResponse& response) {
            if (cacheResponse(response) && response.url == url_) {
                showFile(cell, QNFileCacheManager::getInstance()->getPathFromURL(response.url), place);
            }
        },
        tag);
}

void PictureSlot::clear() {
    // Forgets the request, so that an answer still on its way does not bring the picture back.
    url_.clear();
    if (shown_) shown_->removeFromParent();
    shown_ = nullptr;
}

void PictureSlot::showFile(Node& cell, const std::string& path, const Place& place) {
    auto sprite = Sprite::create(path);
    // The old sprite goes only once the new one exists, so a file that gives no sprite leaves the
    // former picture standing.
    if (!sprite) return;
    if (shown_) shown_->removeFromParent();
    place(*sprite);
    shown_ = cell.addChild(sprite);
}

}  // namespace tovin
