/*
 * Shows one choice of goods on a circle with its name and amount. setItem decides between the fame
 * star and a farm meta, and setPicture swaps the single picture node. When a thumbnail is not
 * cached yet, pendingName_ and pendingUrl_ remember it, so that onFinishDownload can fill the
 * circle later.
 */
#include "Shop/Market/KVItemFarmSelect.h"

#include "Shop/Market/MarketPictures.h"
#include "Support/QNLanguageManager.h"

namespace tovin {

KVItemFarmSelect::KVItemFarmSelect() {
    setTexture(TextureCache::getInstance()->load("market/item_circle.png"));
    const Size size = getContentSize();
    nameLabel_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(0.5F, 1).at(size.width / 2, -2));
    countLabel_ = add(ui::label("X10", 24).color(ui::kTitleBrown).anchor(1, 0).at(size.width - 16, 18).z(2));
}

void KVItemFarmSelect::setPicture(Ref<Node> picture) {
    if (picture_) picture_->removeFromParent();
    picture_ = std::move(picture);
    if (!picture_) return;
    picture_->setAnchorPoint({0.5F, 0});
    picture_->setPosition({getContentSize().width / 2, 20});
    market_goods::fitGoods(*picture_, 100);
    addChild(picture_, 1);
}

void KVItemFarmSelect::setItem(QNBaseModel* model, int metaType) {
    setPicture(nullptr);
    // Cleared first, so a download awaited for the goods shown before can no longer match and
    // cover the new ones.
    pendingUrl_.clear();
    const auto* meta = dynamic_cast<QNFarmMeta*>(model);
    const bool goods =
        metaType == market_goods::kSeed || metaType == market_goods::kCrop || market_goods::isWeapon(metaType);
    // Seeds, crops and weapons whose model is no farm meta also get the star, but with an empty
    // name.
    if (!goods || !meta) {
        nameLabel_->setString(goods ? "" : ui::text("famepoint"));
        countLabel_->setString("X10");
        return setPicture(ui::picture("farm/star.png").node());
    }
    nameLabel_->setString(langeString(meta->getNameVI(), meta->getNameEN()));
    countLabel_->setString(market_goods::isWeapon(metaType) ? "" : "X10");
    pendingName_ = market_goods::thumbName(metaType, meta);
    // Empty until the farm's own picture has arrived.
    setPicture(market_goods::cachedThumb(pendingName_, metaType, 0, pendingUrl_));
}

void KVItemFarmSelect::onFinishDownload(MessageDownload* download) {
    // Compared by address, since a listener may hear of downloads it did not wait for.
    if (!download || pendingUrl_.empty() || download->url != pendingUrl_) return;
    std::string ignored;
    if (Ref<Sprite> thumb = market_goods::cachedThumb(pendingName_, download->type, 0, ignored)) setPicture(thumb);
}

}  // namespace tovin
