/*
 * Fills two kinds of stable cell, one for a horse received as a gift and one for a horse to be
 * chosen. Both remember the horse's metaId_ and draw it through addHorse. When a horse download
 * with that same id finishes, the cell draws its horse again from the file cache.
 */
#include "Shop/KVItemGift.h"

#include "Network/Manager/QNHorseManager.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kShownName = 15;

// Takes the old animation out before adding the new one, so a refilled cell holds a single horse.
// The caller must keep the returned reference: it is what the next call removes.
Ref<QNAnimationBase> addHorse(Node& cell, Ref<QNAnimationBase> old, int metaId, float scale) {
    if (old) old->removeFromParent();
    return cell.add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(metaId))
                        .anchor(0.5F, 0)
                        .at(cell.getContentSize().width / 2, 22)
                        .scale(scale)
                        .z(1)
                        .looping("idle"));
}

}  // namespace

KVItemGift::KVItemGift() {
    setTexture(TextureCache::getInstance()->load("market/item_circle.png"));
    const Size size = getContentSize();
    senderLabel_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(0.5F, 0).at(size.width / 2, size.height + 4));
    add(ui::picture("market/gifticon.png").scale(0.7F).at(size.width - 20, size.height - 20).z(2));
}

void KVItemGift::setHorseItem(const HorseAsGift* gift) {
    if (!gift) return;
    metaId_ = gift->metaId;
    showHorse();
    senderLabel_->setString(subString(gift->getSenderName(), kShownName));
}

void KVItemGift::showHorse() {
    horse_ = addHorse(*this, horse_, metaId_, 0.7F);
}

void KVItemGift::onFinishDownload(MessageDownload* download) {
    // The cell may have been refilled since the download began, so a file for another horse is
    // passed over.
    if (download && download->type == file_type::kHorse && download->id == metaId_) showHorse();
}

KVItemSelect::KVItemSelect() {
    setTexture(TextureCache::getInstance()->load("market/item_circle.png"));
    const Size size = getContentSize();
    nameLabel_ = add(ui::label("", 18).color(ui::kTitleBrown).anchor(0.5F, 1).at(size.width / 2, -2));
    level_.addTo(*this);
    level_.setVisible(false);
}

void KVItemSelect::setHorseItem(const GameHorseProfile* horse) {
    if (!horse) return;
    metaId_ = horse->metaId;
    horse_ = addHorse(*this, horse_, metaId_, 0.7F);
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(metaId_);
    // Without metadata the name carried by the horse itself stands in.
    nameLabel_->setString(meta ? langeString(meta->nameVi, meta->nameEn) : horse->name);
    level_.show(*horse);
}

void KVItemSelect::onFinishDownload(MessageDownload* download) {
    if (download && download->type == file_type::kHorse && download->id == metaId_) {
        horse_ = addHorse(*this, horse_, metaId_, 0.7F);
    }
}

}  // namespace tovin
