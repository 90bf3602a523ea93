#include "CustomControl/KVInvitePlay.h"

#include "CustomControl/RemotePicture.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {

KVInvitePlay::KVInvitePlay() {
    const Size size = add(ui::picture("UI/Betcirle.png").anchor(0, 0))->getContentSize();
    setContentSize(size);
    showAvatar(ui::picture(kDefaultAvatar).node());
    name_ = add(ui::label("", 20)
                    .color(ui::kTitleBrown)
                    .anchor(0, 1)
                    .at(avatar_->getBoundingBox().right() + 5, size.height - 10));
    box_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png"));
    box_->setPosition({size.width - box_->getContentSize().width - 5, 10});
    box_->setTouchEnabled(false);
    box_->setIsChecked(false);
}

void KVInvitePlay::setUserInfo(const QNNewFriend* player) {
    if (!player) return;
    name_->setString(subString(player->getUserName(), 15));
    showAvatar(ui::picture(kDefaultAvatar).node());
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

void KVInvitePlay::setAvatar(const std::string& path) {
    if (const Ref<Sprite> picture = loadAvatarSprite(path)) showAvatar(picture);
}

void KVInvitePlay::showAvatar(const Ref<Sprite>& picture) {
    if (avatar_) avatar_->removeFromParent();
    avatar_ = add(ui::place(picture).anchor(0, 0.5).at(15, getContentSize().height / 2));
}

}  // namespace tovin
