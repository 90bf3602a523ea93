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

KVInviteFBPlay::KVInviteFBPlay() {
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

void KVInviteFBPlay::setUserInfo(const InvitableFriend& person) {
    name_->setString(subString(person.getName(), 15));
    showAvatar(ui::picture(kDefaultAvatar).node());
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

void KVInviteFBPlay::setAvatar(const std::string& path) {
    if (const Ref<Sprite> picture = loadAvatarSprite(path)) showAvatar(picture);
}

void KVInviteFBPlay::showAvatar(const Ref<Sprite>& picture) {
    if (avatar_) avatar_->removeFromParent();
    avatar_ = add(ui::place(picture).anchor(0, 0.5).at(2, getContentSize().height / 2));
}

}  // namespace tovin
