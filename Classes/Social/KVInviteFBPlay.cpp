#include "Social/KVInviteFBPlay.h"

#include "CustomControl/RemotePicture.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// The address comes from the social network by way of the host: only the web's two schemes are fetched.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

KVInviteFBPlay::KVInviteFBPlay() : TickedPlayerRow(2) {}

void KVInviteFBPlay::setUserInfo(const InvitableFriend& person) {
    setName(subString(person.getName(), 15));
    showDefaultAvatar();
    avatarURL_ = isWebAddress(person.getAvatar()) ? person.getAvatar() : "";
    if (avatarURL_.empty()) return;
    if (!HttpDowndload::download(avatarURL_, "", this, &KVInviteFBPlay::onPicture, "avatar")) {
        setAvatar(QNFileCacheManager::getInstance()->getPathFromURL(avatarURL_));
    }
}

void KVInviteFBPlay::onPicture(const HttpResponse& response) {
    if (cacheResponse(response) && response.url == avatarURL_) {
        setAvatar(QNFileCacheManager::getInstance()->getPathFromURL(avatarURL_));
    }
}

}  // namespace tovin
