/*
 * Draws a stored thing as a picture with its count, and the card that names it. setItem() decides
 * whether the picture is a packaged file or a thumb fetched through thumb_, and both ways end in
 * loaditem(), which rebuilds the sprite from path_. When a fetched picture arrives,
 * onFinishDownload() runs loaditem() again. The texts are kept in the icon for the panel to copy
 * into the card.
 */
#include "FarmPanels/Shop/QNFarmInventItem.h"

#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

constexpr Color kInfoBrown{133, 70, 44};
constexpr Color kNotEnoughRed{255, 70, 70};

// The packaged picture of a kind that has one, else "".
std::string packagedPicture(int metaType) {
    // Seeds, crops and the kinds from Bomb to Shield, both ends included, go on to the fetched
    // thumb. Any other kind not named here gets the shovel.
    switch (metaType) {
        case FarmMetaType::Seed:
        case FarmMetaType::Crop: return "";
        case 21: return "farm/hammer.png";
        case 29: return "farm/ax.png";
        case 30: return "farm/excersice.png";
        case 45: return "UI/playerlvl.png";
        case 46: return "UI/ken.png";
        default: return metaType >= FarmMetaType::Bomb && metaType <= FarmMetaType::Shield ? "" : "farm/shovel.png";
    }
}

}  // namespace

QNFarmInventItem::QNFarmInventItem() {
    setContentSize(kSize);
    countLabel_ = add(ui::bitmapLabel("0", "fonts/bluefont.fnt", 100).anchor(0, 1).at(40, 40).scale(0.8F).z(1));
}

void QNFarmInventItem::setItem(int metaId, int metaType, int count) {
    countLabel_->setString(std::to_string(count));
    auto* farm = QNFarmManager::getInstance();
    const std::string packaged = packagedPicture(metaType);
    if (!packaged.empty()) {
        if (const auto meta = farm->getConsumableItemMeta(metaId)) {
            name_ = langeString(meta->getNameVI(), meta->getNameEN());
            description_ = langeString(meta->getDescVI(), meta->getDescEN());
        }
        path_ = packaged;
        loaditem();
        return;
    }
    Ref<QNFarmMeta> meta;
    // The ending depends on the kind: for an image named "rice" a seed asks for "ricemini.png", a
    // crop for "rice_harvest.png" and the rest for "rice_thumb.png".
    std::string suffix = "_thumb.png";
    if (metaType == FarmMetaType::Seed) {
        meta = farm->getSeedMeta(metaId);
        suffix = "mini.png";
    } else if (metaType == FarmMetaType::Crop) {
        meta = farm->getHarvestMeta(metaId);
        suffix = "_harvest.png";
    } else {
        meta = farm->getItemRecipeMeta(metaId);
    }
    name_ = meta ? langeString(meta->getNameVI(), meta->getNameEN()) : "";
    description_ = meta ? langeString(meta->getDescVI(), meta->getDescEN()) : "";
    thumb_.fetch(meta ? meta->getImage() + suffix : "", metaType);
    // Read after fetch(), because loaditem() knows a fetched picture by path_ being equal to the
    // thumb's path.
    path_ = thumb_.path();
    loaditem();
}

// The old sprite goes first, so repeated calls leave one picture. picture_ stays null when there
// is nothing to draw, which is why the methods that scale or fade it test it.
void QNFarmInventItem::loaditem() {
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    Ref<Sprite> picture;
    if (!path_.empty() && path_ == thumb_.path()) {
        picture = thumb_.sprite();
    } else if (!path_.empty()) {
        picture = ui::picture(path_).node();
    }
    if (picture) picture_ = add(ui::place(picture).anchor(0.5F, 0.5F).at(35, 35));
}

void QNFarmInventItem::onFinishDownload(MessageDownload* download) {
    // A message about another download must not rebuild this icon.
    if (thumb_.isFor(download)) loaditem();
}

// Three needed and five held read as 3/5. Call it after setItem(), which writes the plain count
// into the same label.
void QNFarmInventItem::setnum(int needed, int held) {
    countLabel_->setString(std::to_string(needed) + "/" + std::to_string(held));
    countLabel_->setPosition({10, 20});
}

void QNFarmInventItem::setNotEnough() {
    countLabel_->setTint(kNotEnoughRed);
}

void QNFarmInventItem::setAlpha(int opacity) {
    if (picture_) picture_->setOpacity(opacity);
}

// The ring is made at the first choice and afterwards only shown or hidden, so an icon that was
// never chosen carries none.
void QNFarmInventItem::select(bool chosen) {
    if (!picture_) return;
    if (chosen) {
        if (!ring_)
            ring_ =
                add(ui::animation("loto/ring.json", "loto/ring.atlas").anchor(0.5F, 0.5F).at(36, 32).scale(0.6F).z(3));
        ring_->setVisible(true);
        ring_->setAction("animation", true);
    } else if (ring_) {
        ring_->setVisible(false);
    }
}

// For a press, not a choice: the picture grows by a tenth, with no ring, until unselect().
void QNFarmInventItem::select() {
    if (picture_) picture_->setScale(1.1F);
}

void QNFarmInventItem::unselect() {
    if (picture_) picture_->setScale(1);
}

void QNFarmInventItem::setRecip() {
    removeChildByTag(kRecipTag);
    add(ui::picture("farm/arrow_move.png").anchor(0, 0).at(50, 50).scale(1.5F).rotation(-90).tag(kRecipTag).z(2));
}

QNFarmInventInfo::QNFarmInventInfo() {
    const auto card = add(ui::picture("farm/bgcontent.png").anchor(0, 0).at(0, 0));
    // The control takes the size of its background, and the storehouse centres the card by that
    // width.
    setContentSize(card->getContentSize());
    nameLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 250).anchor(0.5F, 0).at(95, 75).scale(0.7F).z(1));
    descriptionLabel_ = add(ui::label("", 20).color(kInfoBrown).centeredIn(160, 80).anchor(0.5F, 0).at(95, 20).z(1));
}

void QNFarmInventInfo::setInfo(const std::string& name, const std::string& description) {
    nameLabel_->setString(name);
    descriptionLabel_->setString(description);
}

}  // namespace tovin
