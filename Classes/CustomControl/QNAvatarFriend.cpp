/*
 * Shows a player's picture from the file cache and refreshes it over the network. setUserInfo
 * shows what is cached at once and queues the version file. onFinishDownload then either queues
 * the picture or shows the cached one, and a finished picture comes back through the same method.
 * The avatar id travels with each download, so that a late answer can be matched to the player now
 * shown.
 */
#include "CustomControl/QNAvatarFriend.h"

#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Marks the picture, so that showCachedPicture can find and replace the one before.
constexpr int kPictureTag = 1;

std::string cachedFile(const std::string& url) {
    return QNFileCacheManager::getInstance()->getPathFromURL(url);
}

std::string cachedVersion(int avatarId) {
    const std::string path = cachedFile(avatarVersionURL(avatarId));
    return Files::exists(path) ? Files::read(path).value_or("") : "";
}

}  // namespace

QNAvatarFriend::QNAvatarFriend() {
    setContentSize({64, 64});
    showCachedPicture();
    add(ui::picture("UI/avatarframe.png").anchor(0, 0.5).at(10, 47));
    name_ = add(ui::bitmapLabel("", "fonts/namefont.fnt").scale(0.7F).at(47, 10).z(2));
    onlineMark_ = add(ui::checkBox("UI/online.png", "UI/offline.png").anchor(0, 0).at(0, 64).z(2).hidden());
    // The mark only displays a state, so the player must not be able to flip it.
    onlineMark_->setTouchEnabled(false);
    onlineMark_->setIsChecked(false);
}

void QNAvatarFriend::setUserInfo(int avatarId, const std::string& name) {
    name_->setString(subString(name, 10));
    avatarId_ = avatarId;
    if (hasOwnAvatar(avatarId)) {
        // Read before the download is queued, because onFinishDownload compares this text with the
        // version cached by then.
        versionText_ = cachedVersion(avatarId);
        queueDownload(Step::Version, avatarVersionURL(avatarId));
    }
    showCachedPicture();
}

void QNAvatarFriend::setIsOnline(bool online) {
    onlineMark_->setVisible(true);
    onlineMark_->setIsChecked(online);
}

void QNAvatarFriend::select() {
    // Ends a running pulse first, or it would go on changing the scale set here.
    stopAllActions();
    setScaleX(1.3F);
    setScaleY(1.15F);
}

void QNAvatarFriend::onFinishDownload(MessageDownload* download) {
    // Drops an answer for a player whom the badge no longer shows.
    if (download->id != avatarId_ || !hasOwnAvatar(avatarId_)) return;
    const std::string url = avatarURL(avatarId_);
    const auto step = static_cast<Step>(download->type);
    // The picture is fetched when the version text differs or no picture file is cached; otherwise
    // the cached one is shown again.
    if (step == Step::Version && (cachedVersion(avatarId_) != versionText_ || !Files::exists(cachedFile(url)))) {
        queueDownload(Step::Picture, url);
    } else if (step == Step::Version || step == Step::Picture) {
        showCachedPicture();
    }
}

void QNAvatarFriend::queueDownload(Step step, const std::string& url) const {
    QNFileCacheManager* cache = QNFileCacheManager::getInstance();
    cache->downloadControler->download(
        MessageDownload::file(url, cache->getPathRoot(), hasdcode(url), static_cast<int>(step), avatarId_));
}

void QNAvatarFriend::showCachedPicture() {
    removeChildByTag(kPictureTag);
    Ref<Sprite> picture = hasOwnAvatar(avatarId_) ? loadAvatarSprite(cachedFile(avatarURL(avatarId_))) : nullptr;
    // Covers both a player without an avatar of their own and a picture that could not be loaded.
    if (!picture) picture = ui::picture(kDefaultAvatar).node();
    // Behind the frame, whenever it arrives.
    add(ui::place(picture).anchor(0, 0.5).at(15, 47).z(-1).tag(kPictureTag));
}

}  // namespace tovin
