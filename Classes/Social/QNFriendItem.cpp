/*
 * Shows one friend as a row and turns its buttons into requests. setUserInfo fills the row, shows
 * the cached avatar at once and queues a small version file; onFinishDownload compares that with
 * the text read before and fetches the picture only if it differs. The avatar's id and addresses
 * are kept between these steps, so that a row given another friend can ignore downloads meant for
 * the earlier one.
 */
#include "Social/QNFriendItem.h"

#include <algorithm>
#include <limits>

#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Size kRowSize{200, 120};

std::string cachedFile(const std::string& url) {
    return QNFileCacheManager::getInstance()->getPathFromURL(url);
}

// What can be given is an int; more KEN than that still allows the most.
int giftCap(Ken ken) {
    // The limits are applied before the cast, which could not hold a larger value: 3,000,000,000
    // becomes 2,147,483,647, and a negative balance becomes 0.
    return static_cast<int>(std::clamp<Ken>(ken, 0, std::numeric_limits<int>::max()));
}

}  // namespace

QNFriendItem::QNFriendItem() {
    setContentSize(kRowSize);
    add(ui::picture("UI/Betcirle.png").anchor(0, 0.5).at(10, 60));
    // Puts the default picture in place until a friend is set.
    setAvatar("");
    name_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(0, 0.5).at(90, 72));
    onlineMark_ = add(ui::checkBox("UI/online.png", "UI/offline.png").at(0, 10).z(1));
    onlineMark_->setTouchEnabled(false);
    inviteButton_ = add(ui::button("UI/newminibtn.png")
                            .pressed("UI/newminibtn_tap.png")
                            .with(ui::picture("UI/invites.png").at(34, 36))
                            .scale(0.7F)
                            .at(kRowSize.width - 8, 42)
                            .z(1)
                            .onTap(this, &QNFriendItem::inviteTouchUpInsideAction));
    add(ui::button("market/gift.png").at(100, 25).z(1).onTap(this, &QNFriendItem::giftTouchUpInsideAction));
    add(ui::button("UI/create.png")
            .rotation(45)
            .scale(0.8F)
            .at(195, 90)
            .z(1)
            .onTap(this, &QNFriendItem::deleteTouchUpInsideAction));
}

void QNFriendItem::setUserInfo(const Ref<QNFriend>& person) {
    // A null friend leaves the row as it was.
    if (!person) return;
    friend_ = person;
    onlineMark_->setIsChecked(person->getOnline());
    name_->setString(subString(person->getUserName(), 10));
    // Only a friend who is online can be invited. This also brings back a button that an earlier
    // invitation had hidden.
    inviteButton_->setVisible(person->getOnline());
    avatarId_ = person->getAvatar();
    // An empty address makes onFinishDownload ignore what is still under way, which matters when
    // the new friend has no avatar and this method returns early.
    avatarURL_.clear();
    if (!hasOwnAvatar(avatarId_)) return setAvatar("");

    avatarURL_ = avatarURL(avatarId_);
    versionURL_ = avatarVersionURL(avatarId_);
    // Must be read before the download is queued, since that replaces the cached file; afterwards
    // old and new text would be the same and a changed picture would go unnoticed.
    versionText_ = getVersionStr(versionURL_);
    queueDownload(Step::Version, versionURL_);
    setAvatar(cachedFile(avatarURL_));
}

// A missing or unreadable file counts as an empty version, so the first version text to arrive
// differs and the picture is fetched.
std::string QNFriendItem::getVersionStr(const std::string& url) {
    const std::string path = cachedFile(url);
    return Files::exists(path) ? Files::read(path).value_or("") : "";
}

void QNFriendItem::onFinishDownload(MessageDownload* download) {
    if (download->id != avatarId_ || avatarURL_.empty()) return;
    const auto step = static_cast<Step>(download->type);
    // With "3" cached and "4" downloaded the picture is fetched, and its own arrival redraws the
    // avatar. With "3" again the cached picture is simply shown.
    if (step == Step::Version && getVersionStr(versionURL_) != versionText_) {
        queueDownload(Step::Picture, avatarURL_);
    } else if (step == Step::Version || step == Step::Picture) {
        setAvatar(cachedFile(avatarURL_));
    }
}

void QNFriendItem::queueDownload(Step step, const std::string& url) const {
    QNFileCacheManager* cache = QNFileCacheManager::getInstance();
    // The step and the avatar's id travel with the download and come back in its type and id, by
    // which onFinishDownload sorts the answers.
    cache->downloadControler->download(
        MessageDownload::file(url, cache->getPathRoot(), hasdcode(url), static_cast<int>(step), avatarId_));
}

// An empty path or a picture that cannot be loaded gives the default one. The old sprite is
// removed only once its successor is ready; on the first call there is none.
void QNFriendItem::setAvatar(const std::string& path) {
    Ref<Sprite> picture = path.empty() ? nullptr : loadAvatarSprite(path);
    if (!picture) picture = ui::picture(kDefaultAvatar).node();
    if (avatar_) avatar_->removeFromParent();
    avatar_ = add(ui::place(picture).anchor(0, 0.5).at(15, kRowSize.height / 2));
}

void QNFriendItem::inviteTouchUpInsideAction() {
    ui::playButtonSound();
    if (!friend_) return;
    sendRequest(GameRoomMessageFactory::inviteRoomMessage(0, friend_->getFriendID()));
    // Hidden so that the same invitation is not sent twice; setUserInfo shows it again.
    inviteButton_->setVisible(false);
    QNSetting::getInstance()->postToast(ui::text("invitewait"));
}

void QNFriendItem::giftTouchUpInsideAction() {
    MainScene* scene = MainScene::running();
    if (!friend_ || !scene) return;
    // The balance at the moment of the tap sets the most that can be given.
    const Ken own = QNProfileManager::getInstance()->getMyProfile()->getKen();
    routes::openGift(*scene, friend_->getFriendID(), friend_->getUserName(), giftCap(own));
}

void QNFriendItem::deleteTouchUpInsideAction() {
    // Only the request goes out; the row itself stays.
    if (friend_) sendRequest(FriendMessageFactory::deleteFriendMessage(friend_->getFriendID()));
}

}  // namespace tovin
