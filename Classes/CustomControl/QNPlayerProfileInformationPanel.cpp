/*
 * Builds a player's card once, with sample texts, and later changes the avatar, the name and the
 * KEN on it. The constructor adds the card picture first and takes its size, since spot turns
 * fractions of that size into places for what is added after it. setUserId looks the player up in
 * the room, gets the path for the player's own picture and hands it to setAvatar, which swaps the
 * sprite. Closing hides the card rather than removing it, so it can be shown again.
 */
#include "CustomControl/QNPlayerProfileInformationPanel.h"

#include "CustomControl/KVControlLabelStroke.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/RemotePicture.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

ui::Builder<Label> strokedLabel(const std::string& text, float size) {
    const auto label = KVControlLabelStroke::create(text, ui::kFont, size);
    label->setStroke({0, 255, 0}, 2);
    return ui::place<Label>(label);
}

ui::Builder<Label> plainLabel(const std::string& text, float size) {
    return ui::label(text, size).color(ui::kBodyNavy);
}

}  // namespace

QNPlayerProfileInformationPanel::QNPlayerProfileInformationPanel()
    : cardSize_(add(ui::picture("UI/bigpanel.png"))->getContentSize()) {
    addIdentity();
    addFigures();
    addButtons();
    setBackKeyEnabled(true);
}

void QNPlayerProfileInformationPanel::setUserId(int userId, bool force) {
    // With force the same player is read again, as when the KEN may have changed.
    if (!force && userId == userId_) return;
    userId_ = userId;
    const auto profile = QNGameRoomManager::getInstance()->getCopyPlayerProfile(userId);
    if (!profile) return;
    if (hasOwnAvatar(profile->getAvatar())) {
        setAvatar(QNFileCacheManager::getInstance()->getPathFromURL(avatarURL(profile->getAvatar())));
    }
    kenLabel_->setString(kenText(profile->getKen()));
    nameLabel_->setString(profile->getFullname());
}

void QNPlayerProfileInformationPanel::setAvatar(const std::string& path) {
    // The new picture is loaded before the old one goes, so a path that gives no picture leaves
    // the avatar as it was.
    const Ref<Sprite> picture = loadAvatarSprite(path);
    if (!picture) return;
    avatar_->removeFromParent();
    avatar_ = add(ui::place(picture).at(spot(-0.32F, 0.2F)));
}

void QNPlayerProfileInformationPanel::addIdentity() {
    add(ui::picture("UI/sttsbox.png").at(spot(0.02F, 0.2F)));
    add(plainLabel("Test Test", 20).at(spot(0.02F, 0.2F)));
    avatar_ = add(ui::picture(kDefaultAvatar).at(spot(-0.32F, 0.2F)));
    // The drop follows the avatar's own height: a picture 100 high puts the name 70 below the
    // avatar's position.
    const Point belowAvatar = avatar_->getPosition() - Point{0, 0.7F * avatar_->getContentSize().height};
    nameLabel_ = add(plainLabel("Username12", 20).at(belowAvatar));
    add(ui::picture("UI/male.png").at(spot(0.2F, 0.05F)));
}

void QNPlayerProfileInformationPanel::addFigures() {
    add(ui::picture("UI/playerlvl_big.png").at(spot(-0.35F, 0.05F)));
    add(strokedLabel("15", 30).at(spot(-0.351F, 0.08F)));
    add(ui::place(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png")).at(spot(-0.22F, 0.05F)));
    add(ui::picture("UI/ken.png").at(spot(-0.35F, -0.07F)));
    kenLabel_ = add(plainLabel("265464", 30).at(spot(-0.22F, -0.07F)));
    add(ui::picture("UI/stopwatch.png").at(spot(-0.35F, -0.2F)));
    add(plainLabel("123 hrs", 30).at(spot(-0.22F, -0.22F)));
}

void QNPlayerProfileInformationPanel::addButtons() {
    const auto close = add(ui::button("UI/close.png").onTap([this] { setVisible(false); }));
    // Half the button's size is taken off so that its upper right corner lies on the spot. On a
    // card of 600 by 400 the spot is (252, 172), and a button of 40 by 40 goes to (232, 152).
    close->setPosition(spot(0.42F, 0.43F) - close->getContentSize().center());
    for (const float x : {0.1F, 0.25F}) {
        const auto button = add(ui::button("UI/newminibtn.png").at(spot(x, -0.22F)));
        button->add(ui::picture("UI/add_icon.png").at(button->getContentSize().center()));
    }
    add(ui::button("UI/blue.png").title(strokedLabel(ui::text("profileinfo"), 25)).at(spot(-0.18F, 0.35F)));
    add(ui::button("UI/red.png").title(strokedLabel(ui::text("achievement"), 25)).at(spot(0.18F, 0.35F)));
}

}  // namespace tovin
