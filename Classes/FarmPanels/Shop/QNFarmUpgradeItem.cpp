/*
 * Draws one level of an upgrade chain and redraws it whenever its thumbnail arrives. setItem
 * stores the level and its two flags, starts the fetch and calls loaditem, which writes the texts
 * first and then places the picture if there is one. Two modes change that drawing: compact_, set
 * by hideInfo, lasts for the life of the row, while quiet_, set by setEmptyText, ends with the
 * next setItem.
 */
#include "FarmPanels/Shop/QNFarmUpgradeItem.h"

#include "Engine/Scene/Action.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

constexpr int kKenTag = 1;
constexpr Color kInfoBrown{133, 70, 44};
// A small picture is shown larger.
constexpr float kSmallPicture = 100;
constexpr float kCompactScale = 0.6F;

}  // namespace

QNFarmUpgradeItem::QNFarmUpgradeItem() {
    setContentSize(kSize);
    add(ui::picture("farm/bgcontent.png").anchor(0, 0).at(0, 50));
    levelLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 100).anchor(1, 1).at(182, 179).z(1));
    infoLabel_ = add(ui::label("", 18)
                         .color(kInfoBrown)
                         .box(182, 60, HAlign::Center, VAlign::Top)
                         .anchor(0.5F, 0.5F)
                         .at(91, 15)
                         .z(1));
    priceLabel_ = add(ui::bitmapLabel("", "fonts/minidigit").anchor(1, 0).at(132, 45).z(1));
    lockLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 180).anchor(0.5F, 0.5F).at(95, 115).scale(0.5F).z(2));
    arrow_ = add(ui::picture("farm/arrowupgrade.png").anchor(0, 0.5F).at(182, 115).z(2));
    add(ui::picture("UI/ken.png").anchor(1, 0).at(182, 40).tag(kKenTag).z(1));
}

void QNFarmUpgradeItem::setItem(const Ref<QNFarmItemMeta>& meta, bool unlocked, bool levelReached) {
    meta_ = meta;
    unlocked_ = unlocked;
    levelReached_ = levelReached;
    quiet_ = false;
    if (!meta_) return;
    // The flag is written into the shared meta, so whoever else holds that meta sees it too;
    // loaditem reads it back together with the row's own unlocked_.
    meta_->setIsUnlock(unlocked);
    // For an image named "x" this asks for "xthumb.png" when the level is reached and
    // "xthumbunlock.png" when it is not.
    thumb_.fetch(meta_->getImage() + "thumb" + (levelReached ? "" : "unlock") + ".png", meta_->getMetaType());
    loaditem();
}

// The texts come first, so a refilled row never keeps the last level's.
void QNFarmUpgradeItem::loaditem() {
    // The old picture goes even if the new one is still to come, so a refilled row does not show
    // another level's building meanwhile.
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    if (!meta_) return;
    priceLabel_->setString(kenText(meta_->getDPrice()));
    levelLabel_->setString(std::to_string(meta_->getMetaLevel()));
    // Quiet mode is checked first because a late download runs this again and would otherwise
    // bring the texts back.
    if (quiet_) {
        setEmptyText();
    } else if ((meta_->getIsUnlock() && unlocked_) || levelReached_) {
        infoLabel_->setString(langeString(meta_->getDescVI(), meta_->getDescEN()));
        lockLabel_->setString("");
    } else {
        infoLabel_->setString("");
        lockLabel_->setString(ui::text("unblocklevel") + std::to_string(meta_->getShopLevel()));
    }
    auto picture = thumb_.sprite();
    if (!picture) return;
    // The scale is worked out afresh on each call, so the compact factor does not build up: a
    // picture 100 wide gets 1.5, or 1.5 * 0.6 = 0.9 in compact mode, and a wider one 1 or 0.6.
    pictureScale_ = picture->getContentSize().width <= kSmallPicture ? 1.5F : 1;
    if (compact_) {
        // The current level's card: its panel writes the level and the room in the card's lower part.
        pictureScale_ *= kCompactScale;
        picture_ = add(ui::place(picture).anchor(0.5F, 0).at(91, 105).scale(pictureScale_));
        return;
    }
    picture_ = add(ui::place(picture).anchor(0.5F, 0).at(85, 80).scale(pictureScale_));
}

void QNFarmUpgradeItem::onFinishDownload(MessageDownload* download) {
    if (thumb_.isFor(download)) loaditem();
}

void QNFarmUpgradeItem::select() {
    if (!picture_) return;
    // The bounce ends at the picture's own scale, not at 1: from 1.5 it goes to 1.65, 1.35 and
    // back to 1.5.
    const float scale = pictureScale_;
    picture_->runAction(
        act::sequence(act::scaleTo(0.1F, scale * 1.1F), act::scaleTo(0.1F, scale * 0.9F), act::scaleTo(0.1F, scale)));
}

void QNFarmUpgradeItem::unselect() {
    if (picture_) picture_->setScale(pictureScale_);
}

// Call this before setItem: a picture already placed keeps its size and position until loaditem
// runs again. Nothing here turns the mode off, and the coin icon is removed for good.
void QNFarmUpgradeItem::hideInfo() {
    compact_ = true;
    priceLabel_->setVisible(false);
    levelLabel_->setVisible(false);
    infoLabel_->setVisible(false);
    lockLabel_->setVisible(false);
    removeChildByTag(kKenTag);
}

void QNFarmUpgradeItem::next(bool shown) {
    arrow_->setVisible(shown);
}

// Call this after setItem, which clears quiet_ and writes the texts again.
void QNFarmUpgradeItem::setEmptyText() {
    quiet_ = true;
    infoLabel_->setString("");
    lockLabel_->setString("");
}

}  // namespace tovin
