/*
 * Gets avatar pictures by way of the file cache and makes sprites of them. fetchAvatar() passes on
 * a path rather than a picture, and loadAvatarSprite() turns such a path into a sprite.
 */
#include "CustomControl/RemotePicture.h"

#include "Engine/Services/Files.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr float kAvatarSide = 64;

}  // namespace

std::string avatarURL(int avatar) {
    return QNFileCacheManager::getInstance()->getURL(file_type::kAvatar, avatar, url_kind::kPng);
}

std::string avatarVersionURL(int avatar) {
    return QNFileCacheManager::getInstance()->getVersionURL(file_type::kAvatar, avatar);
}

bool cacheResponse(const HttpResponse& response) {
    // The && stops a response that logOutcome() turns down from being written to the cache.
    return HttpDowndload::logOutcome(response) && QNFileCacheManager::getInstance()->writeResponseToFile(response);
}

void fetchAvatar(RefCounted& owner, int avatar, const std::function<void(const std::string& path)>& show) {
    const std::string url = avatarURL(avatar);
    const std::string path = QNFileCacheManager::getInstance()->getPathFromURL(url);
    // `show` and the path are captured by copy, because the response may arrive after this
    // function has returned.
    const auto onArrival = [show, path](const HttpResponse& response) {
        if (cacheResponse(response)) show(path);
    };
    if (!HttpDowndload::download(url, avatarVersionURL(avatar), &owner, onArrival, "avatar")) show(path);
}

Ref<Sprite> loadAvatarSprite(const std::string& path) {
    if (!Files::exists(path)) return nullptr;
    // A download may have replaced the file under the same path, and a texture still cached for it
    // would show the earlier picture.
    TextureCache::getInstance()->remove(path);
    auto sprite = Sprite::create(path);
    // The longer side becomes 64: a picture of 256 by 128 is scaled by 0.25 to 64 by 32.
    if (sprite)
        sprite->setScale(kAvatarSide / std::max(sprite->getContentSize().width, sprite->getContentSize().height));
    return sprite;
}

}  // namespace tovin
