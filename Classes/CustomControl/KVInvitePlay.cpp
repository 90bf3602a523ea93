#include "CustomControl/KVInvitePlay.h"

#include "CustomControl/RemotePicture.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {

KVInvitePlay::KVInvitePlay() : TickedPlayerRow(15) {}

void KVInvitePlay::setUserInfo(const QNNewFriend* player) {
    if (!player) return;
    setName(subString(player->getUserName(), 15));
    showDefaultAvatar();
    avatarURL_.clear();
    versionURL_.clear();
    if (!hasOwnAvatar(player->getAvatar())) return;
    avatarURL_ = avatarURL(player->getAvatar());
    versionURL_ = avatarVersionURL(player->getAvatar());
    // A reused row must not keep the face of the player before, while the version is on its way.
    showCachedAvatar();
    // A version is asked for only once in a run.
    if (!HttpDowndload::download(versionURL_, this, &KVInvitePlay::onVersion, "version")) showCachedAvatar();
}

void KVInvitePlay::onVersion(const HttpResponse& response) {
    if (!HttpDowndload::logOutcome(response) || response.url != versionURL_) return;
    if (!HttpDowndload::download(avatarURL_, versionURL_, response.body, this, &KVInvitePlay::onPicture, "avatar")) {
        showCachedAvatar();
    }
}

void KVInvitePlay::onPicture(const HttpResponse& response) {
    if (cacheResponse(response) && response.url == avatarURL_) showCachedAvatar();
}

void KVInvitePlay::showCachedAvatar() {
    setAvatar(QNFileCacheManager::getInstance()->getPathFromURL(avatarURL_));
}

}  // namespace tovin
