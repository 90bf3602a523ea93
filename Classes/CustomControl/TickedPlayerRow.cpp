/*
 * Builds a row from a background, an avatar, a name and a tick box. The background's size becomes
 * the row's and must be set before the avatar is added, which is centred on the row's height. The
 * name comes after the avatar, as it starts 5 units from its right edge.
 */
#include "CustomControl/TickedPlayerRow.h"

#include "CustomControl/RemotePicture.h"

namespace tovin {

TickedPlayerRow::TickedPlayerRow(float avatarX) : avatarX_(avatarX) {
    const Size size = add(ui::picture("UI/Betcirle.png").anchor(0, 0))->getContentSize();
    setContentSize(size);
    showDefaultAvatar();
    name_ = add(ui::label("", 20)
                    .color(ui::kTitleBrown)
                    .anchor(0, 1)
                    .at(avatar_->getBoundingBox().right() + 5, size.height - 10));
    box_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png"));
    box_->setPosition({size.width - box_->getContentSize().width - 5, 10});
    // With its own touches off, the box changes only through setIsChecked().
    box_->setTouchEnabled(false);
    box_->setIsChecked(false);
}

void TickedPlayerRow::setAvatar(const std::string& path) {
    if (const Ref<Sprite> picture = loadAvatarSprite(path)) showAvatar(picture);
}

void TickedPlayerRow::showAvatar(const Ref<Sprite>& picture) {
    // There is no earlier avatar on the first call, which comes from the constructor.
    if (avatar_) avatar_->removeFromParent();
    avatar_ = add(ui::place(picture).anchor(0, 0.5).at(avatarX_, getContentSize().height / 2));
}

void TickedPlayerRow::showDefaultAvatar() {
    showAvatar(ui::picture(kDefaultAvatar).node());
}

void TickedPlayerRow::setName(const std::string& name) {
    name_->setString(name);
}

}  // namespace tovin
