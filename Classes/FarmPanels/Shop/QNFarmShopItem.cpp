/*
 * Shows one thing for sale as a card with its name, text, price and picture. setItem() keeps the
 * meta and two display choices, asks for the thumb and calls loaditem(), which lays out the row
 * from those fields. onFinishDownload() runs loaditem() again when the picture arrives, so it has
 * to work from kept state alone. The meta's lock must be set before setItem(), which reads it.
 */
#include "FarmPanels/Shop/QNFarmShopItem.h"

#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

// Not everything has a pedestal or a drag hint, so loaditem() removes both by tag before adding
// what the new thing needs.
constexpr int kPedestalTag = 100;
constexpr int kDragHintTag = 200;
constexpr Color kInfoBrown{133, 70, 44};
// A workshop never unlocks again from this level on.
constexpr int kNoMoreWorkshops = 200;

}  // namespace

QNFarmShopItem::QNFarmShopItem() {
    setContentSize(kSize);
    const auto background = add(ui::picture("farm/bgcontent.png").anchor(0, 0).at(0, 0));
    const Size box = background->getContentSize();
    nameLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 250)
                         .anchor(0.5F, 0)
                         .at(box.width / 2, box.height - 40)
                         .scale(0.7F)
                         .z(1));
    infoLabel_ = add(ui::label("", 18)
                         .color(kInfoBrown)
                         // From the bottom up, so that a third line is the only one to reach the name.
                         .box(156, 60, HAlign::Center, VAlign::Bottom)
                         .evenLines()
                         .anchor(0.5F, 0.5F)
                         // Within the card's dashed border, its lines of even length.
                         .at(box.width / 2, box.height / 2 + 10)
                         .z(1));
    priceLabel_ = add(ui::bitmapLabel("", "fonts/minidigit").anchor(1, 0).at(122, 0).z(1));
    kenIcon_ = add(ui::picture("UI/ken.png").anchor(1, 0).at(172, 0).z(1));
}

void QNFarmShopItem::setItem(const Ref<QNFarmMeta>& meta, bool countable, int stored) {
    meta_ = meta;
    countable_ = countable;
    stored_ = stored;
    if (!meta_) return;
    // Locked things have a picture of their own: an image "barn" asks for "barnthumb.png" when
    // unlocked and "barnthumbunlock.png" while locked.
    thumb_.fetch(meta_->getImage() + "thumb" + (meta_->getIsUnlock() ? "" : "unlock") + ".png", meta_->getMetaType());
    loaditem();
}

// Needs meta_ to be set; loaditem() calls it after its null check, for locked things only.
// Workshops name the level the manager gives for the next one, so 12 is shown after the lead text,
// while 200 or more leaves the text empty. Other kinds name their own shop level.
std::string QNFarmShopItem::lockText() const {
    const std::string lead = ui::text("unblocklevel");
    if (meta_->getMetaType() != FarmMetaType::Workshop) return lead + std::to_string(meta_->getShopLevel());
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    const int level = profile ? profile->getFarmLevel() : 0;
    const int next = QNFarmManager::getInstance()->isUnlockWWeapon(FarmMetaType::Workshop, level);
    if (next >= kNoMoreWorkshops) return "";
    // Locked by its own shop level while another workshop could still be built.
    if (next == QNFarmManager::kMayBuild) return lead + std::to_string(meta_->getShopLevel());
    return lead + std::to_string(next);
}

// The texts are set whether or not the picture is there, so a recycled row never shows the last thing's.
void QNFarmShopItem::loaditem() {
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    removeChildByTag(kPedestalTag);
    removeChildByTag(kDragHintTag);
    if (!meta_) return;
    // Puts the label back, since the branch for stored things below moves it and rows are reused.
    priceLabel_->setPosition({122, 0});
    priceLabel_->setString(kenText(meta_->getDPrice()));
    nameLabel_->setString(langeString(meta_->getNameVI(), meta_->getNameEN()));
    infoLabel_->setString(meta_->getIsUnlock() ? langeString(meta_->getDescVI(), meta_->getDescEN()) : lockText());
    if (meta_->getMetaType() == FarmMetaType::Horse) {
        add(ui::picture("farm/shel.png").anchor(0.5F, 0).at(250, 0).scale(1.5F).tag(kPedestalTag));
    }
    if (auto picture = thumb_.sprite()) picture_ = add(ui::place(picture).anchor(0.5F, 0.5F).at(250, 80).z(1));
    // The arrow marks what can be dragged out: unlocked and not sold through the chooser.
    if (!countable_ && meta_->getIsUnlock()) {
        add(ui::picture("farm/arrow_move.png").anchor(0, 0).at(242, 20).scale(1.5F).tag(kDragHintTag).z(2));
    }
    kenIcon_->setVisible(true);
    // With 3 in store the row shows 3 beside the picture and no price or coin; with 0 the price
    // stays.
    if (stored_ >= 1) {
        priceLabel_->setPosition({190, 70});
        priceLabel_->setString(std::to_string(stored_));
        kenIcon_->setVisible(false);
    }
}

void QNFarmShopItem::onFinishDownload(MessageDownload* download) {
    // Messages about other downloads are passed over.
    if (thumb_.isFor(download)) loaditem();
}

// Does nothing until the picture is there; the rest of the card keeps its size.
void QNFarmShopItem::select() {
    if (picture_) picture_->setScale(1.1F);
}

void QNFarmShopItem::unselect() {
    if (picture_) picture_->setScale(1);
}

}  // namespace tovin
