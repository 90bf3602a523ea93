#include "Social/QNMessItem.h"

#include "CustomControl/RemotePicture.h"
#include "Screen/MainScene.h"
#include "Social/AvatarFetch.h"
#include "Social/InvitableFriendPopup.h"

namespace tovin {
namespace {

constexpr float kDefaultAvatarSide = 64;
constexpr float kButtonRoom = 130;

}  // namespace

QNMessItem::QNMessItem() {
    const Size size = add(ui::picture("UI/mess_circle.png").anchor(0, 0))->getContentSize();
    setContentSize(size);
    setAvatar(kDefaultAvatar);
    const float textLeft = avatar_->getBoundingBox().right() + 12;
    title_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(0, 1).at(textLeft, size.height - 8));
    text_ = add(ui::label("", 20)
                    .color(ui::kTitleBrown)
                    .box(size.width - avatar_->getBoundingBox().size().width - 25 - 130, size.height - 30, HAlign::Left,
                         VAlign::Top)
                    .anchor(0, 1)
                    .at(textLeft, size.height - 30));
    doit_ = add(ui::button("UI/newminibtn.png")
                    .pressed("UI/newminibtn_tap.png")
                    .title(ui::label(ui::text("doit"), 30))
                    .titleAnchor(0.5F, 0.4F)
                    .at(size.width - 70, size.height / 2)
                    .hidden()
                    .onTap(this, &QNMessItem::doitTouchUpInsideAction));
}

void QNMessItem::setMessInfo(int avatar, const std::string& title, const std::string& text) {
    doit_->setVisible(false);
    fill(avatar, title, text);
}

void QNMessItem::setDoitInfo(int avatar, const std::string& title, const std::string& text) {
    doit_->setVisible(true);
    fill(avatar, title, text);
}

void QNMessItem::fill(int avatar, const std::string& title, const std::string& text) {
    // The button, when there is one, takes the right end.
    const Size size = getContentSize();
    const float room = std::min(size.width - kDefaultAvatarSide - 25, size.width - text_->getPosition().x - 16);
    const float width = room - (doit_->isVisible() ? kButtonRoom : 0);
    text_->setDimensions({width, size.height - 30});
    text_->setAlignment(HAlign::Left, VAlign::Top);
    title_->setString(title);
    text_->setString(text);
    if (!hasOwnAvatar(avatar)) return setAvatar(kDefaultAvatar);
    fetchAvatarQuietly(*this, avatar, [this](const std::string& path) { setAvatar(path); });
}

void QNMessItem::setAvatar(const std::string& path) {
    if (avatar_) avatar_->removeFromParent();
    avatar_ = nullptr;
    Ref<Sprite> picture = path == kDefaultAvatar ? ui::picture(kDefaultAvatar).node() : loadAvatarSprite(path);
    if (!picture) return;
    avatar_ = add(ui::place(picture).anchor(0, 0.5).at(12, getContentSize().height / 2));
}

void QNMessItem::doitTouchUpInsideAction() {
    ui::playButtonSound();
    if (MainScene* scene = MainScene::running()) scene->addChild(makeRef<InvitableFriendPopup>(), ui::kDialogZ);
}

}  // namespace tovin
