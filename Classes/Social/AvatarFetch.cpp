/*
 * Shows a cached avatar at once, then asks for its version and, with that, for the picture. As a
 * result, show can run more than once for one call.
 */
#include "Social/AvatarFetch.h"

#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {

void fetchAvatarQuietly(RefCounted& owner, int avatar, const std::function<void(const std::string& path)>& show) {
    const std::string url = avatarURL(avatar);
    const std::string versionURL = avatarVersionURL(avatar);
    const std::string path = QNFileCacheManager::getInstance()->getPathFromURL(url);
    if (Files::exists(path)) show(path);

    const auto onPicture = [show, path](const HttpResponse& response) {
        if (cacheResponse(response)) show(path);
    };
    // The version's text is part of the picture request, so the two can't run side by side. A
    // failed version ends here and leaves what was shown. The texts are captured by value to
    // outlast this call.
    const auto onVersion = [&owner, show, url, versionURL, path, onPicture](const HttpResponse& response) {
        if (!HttpDowndload::logOutcome(response)) return;
        if (!HttpDowndload::download(url, versionURL, response.body, &owner, onPicture, "avatar")) show(path);
    };
    // A version file is asked for once in a run; after that the cached picture stands.
    HttpDowndload::download(versionURL, &owner, onVersion, "version");
}

}  // namespace tovin
