/*
 * Builds the player's strip with placeholder values and fills it in when setProfile is called. The
 * avatar frame is the fixed point of the layout: the KEN and level parts are placed by its width,
 * and the current picture is its child. A tap on the frame starts the image picker, whose answer
 * comes back through didPickImage or didNotPickImage.
 */
#include "Shell/KVAvatarProfile.h"

#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/RemotePicture.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Screen/Routes.h"
#include "Shell/Login.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Those who log in through an account have that account's picture.
bool mayChooseAvatar() {
    // The remaining login kinds may choose a picture; for these three the frame does not react to
    // touch.
    const LoginKind kind = storedLoginKind();
    return kind != LoginKind::OwnAccount && kind != LoginKind::Facebook && kind != LoginKind::Google;
}

}  // namespace

KVAvatarProfile::KVAvatarProfile() {
    // This must come first: it creates frame_ and sets the content size, which the parts below are
    // measured from.
    addAvatar();
    addKen();
    addLevel();
    nameLabel_ = add(ui::label("0", 30).color(ui::kTitleBrown).anchor(0, 0).at(getContentSize().width / 2.4F, 0));
}

KVAvatarProfile::~KVAvatarProfile() = default;

void KVAvatarProfile::addAvatar() {
    const auto tag = add(ui::picture("UI/Playertag.png").anchor(0, 0));
    frame_ = add(
        ui::button("UI/avatarframe.png").anchor(0.3F, 0.5F).onTap(this, &KVAvatarProfile::avatarTouchUpInsideAction));
    frame_->setTouchEnabled(mayChooseAvatar());

    const Size size = tag->getContentSize();
    // The strip is half a frame wider than the tag, and the tag moves right by that much. With a
    // tag 200 wide and a frame 100 wide, the strip is 250 wide and the tag starts at 50.
    const float overhang = frame_->getContentSize().width / 2;
    setContentSize({size.width + overhang, size.height});
    tag->setPosition({overhang, 0});
    frame_->setPosition({0, size.height / 2});
    showAvatar(ui::picture(kDefaultAvatar).node());
}

void KVAvatarProfile::addKen() {
    const Point top{frame_->getContentSize().width, getContentSize().height + 20};
    const Size button =
        add(ui::button("UI/Ken_add.png").anchor(0.5, 1).at(top).onTap(this, &KVAvatarProfile::kenTouchUpInsideAction))
            ->getContentSize();
    // The offset starts at the middle of the button's top edge. For a button of 80 by 48 the label
    // begins 45 to the right, 5 past the button's edge, and 30 down.
    const Point beside = top + Point{button.width / 2 + 5, -button.height / 1.6F};
    kenLabel_ = add(ui::label("0", 30).color(ui::kTitleBrown).anchor(0, 0.5).at(beside));
}

void KVAvatarProfile::addLevel() {
    const float x = frame_->getContentSize().width;
    levelBadge_ = add(ui::button("UI/playerlvl.png").title(ui::label("0", 20)).anchor(0.5, 1).at(x, 50));
    // The badge is a button only for its picture with a title, so it takes no touches.
    levelBadge_->setTouchEnabled(false);
    experience_ = add(ui::place(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png"))
                          .anchor(0, 0)
                          .at(x + levelBadge_->getContentSize().width / 2 + 5, 30));
    experience_->setValue(0.5F);
}

void KVAvatarProfile::setProfile(const GamePlayerProfile* profile) {
    if (!profile) return;
    if (hasOwnAvatar(profile->getAvatar())) {
        // The old picture stays until the fetched one is passed to setAvatar, while the labels
        // below change at once.
        fetchAvatar(*this, profile->getAvatar(), [this](const std::string& path) { setAvatar(path); });
    } else {
        showAvatar(ui::picture(kDefaultAvatar).node());
    }
    kenLabel_->setString(kenText(profile->getKen()));
    nameLabel_->setString(subString(profile->getFullname(), 10));
    levelBadge_->setTitle(std::to_string(profile->level));
    experience_->setValue(profile->levelProgress());
}

void KVAvatarProfile::setAvatar(const std::string& path) {
    // A picture that cannot be loaded leaves the present one in place.
    if (const Ref<Sprite> picture = loadAvatarSprite(path)) showAvatar(picture);
}

void KVAvatarProfile::showAvatar(const Ref<Sprite>& picture) {
    // Without this the earlier pictures would pile up in the frame.
    if (avatar_) avatar_->removeFromParent();
    avatar_ = frame_->add(ui::place(picture).at(frame_->getContentSize().center()).z(-1));
}

void KVAvatarProfile::didPickImage(const std::string& path) {
    // Unregisters this strip as the picker's listener before the upload starts. The picture shown
    // does not change here.
    didNotPickImage();
    PlatformHelper::getInstance()->uploadAvatar(path);
}

void KVAvatarProfile::didNotPickImage() {
    PlatformHelper::getInstance()->imagePickerCallback = nullptr;
}

void KVAvatarProfile::avatarTouchUpInsideAction() {
    ui::playButtonSound();
    // Registered before the picker opens, so that its answer finds a listener.
    PlatformHelper::getInstance()->imagePickerCallback = this;
    PlatformHelper::getInstance()->takeAvatar();
}

void KVAvatarProfile::kenTouchUpInsideAction() {
    ui::playButtonSound();
    // The dialog is opened on the parent, so the strip must have been added to one.
    routes::openTopUp(*getParent());
}

}  // namespace tovin
