/*
 * Draws one market cell as empty, locked, sold or on offer. The setters for horse, fame and farm
 * offers share one path: hideGoods resets the cell, showSold ends the drawing early if there is a
 * buyer, and otherwise showOffer fills in price and name before the picture is set. The lock and
 * owner flags have to be set before a setter runs, because it reads them while drawing. Pictures
 * that come late enter through onFinishDownload, which matches them by horseMetaId_ or
 * pendingUrl_.
 */
#include "Shop/Market/KVItemMarket.h"

#include "Network/Farm/Model/QNFarmMeta.h"
#include "Network/Manager/QNHorseManager.h"
#include "Shop/Market/MarketPictures.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kShownName = 15;
constexpr Color kPriceGold{255, 236, 150};
// The goods fill this much of the circle.
constexpr float kGoodsSide = 90;

// The farm's own tools and buildings, by their meta type.
std::string toolPicture(int metaType) {
    // Types 2, 9 and 25 share one picture, and an unlisted type gets the gold circle, so there is
    // a path to load for any number.
    switch (metaType) {
        case 2:
        case 9:
        case 25: return "farm/iconinvent.png";
        case 21: return "farm/hammer.png";
        case 23: return "farm/scythe.png";
        case 24: return "farm/rotation.png";
        case 26: return "farm/btnUpgrade.png";
        case 27: return "farm/info.png";
        case 28: return "farm/shovel.png";
        case 29: return "farm/ax.png";
        case 30: return "farm/excersice.png";
        case 40: return "farm/expand.png";
        case 41: return "farm/addhorse.png";
        case 42: return "farm/delhorse.png";
        default: return "farm/goldcircle.png";
    }
}

std::string metaName(const QNFarmMeta* meta) {
    return meta ? langeString(meta->getNameVI(), meta->getNameEN()) : "";
}

}  // namespace

KVItemMarket::KVItemMarket() {
    setTexture(TextureCache::getInstance()->load("market/item_circle.png"));
    addParts();
    // Has to follow addParts, since hideGoods dereferences the parts. It leaves a new cell as an
    // empty slot.
    setHorseItem(nullptr);
}

// The parts are made once; the setters afterwards change only their visibility and content. The
// goods' picture is added later at z 1, so it lies under the plank at 2, the labels at 3 and the
// sold sign at 4.
void KVItemMarket::addParts() {
    const Size size = getContentSize();
    const float middle = size.width / 2;
    horseLevel_.addTo(*this);
    megaphone_ = add(ui::picture("market/megaphone.png").scale(0.6F).anchor(1, 1).at(size.width, size.height).z(3));
    // The icon ends 4 points left of the middle and the price starts at the middle, so a longer
    // price grows to the right, away from the icon.
    kenIcon_ = add(ui::picture("UI/ken.png").scale(0.7F).anchor(1, 0.5F).at(middle - 4, size.height - 22).z(3));
    priceLabel_ = add(ui::label("", 24)
                          .color(kPriceGold)
                          .outline(ui::kTitleBrown, 2)
                          .anchor(0, 0.5F)
                          .at(middle, size.height - 22)
                          .z(3));
    countLabel_ = add(ui::label("", 22).color(ui::kTitleBrown).anchor(1, 0).at(size.width - 14, 30).z(3));
    plank_ = add(ui::picture("market/plank.png").anchor(0.5F, 1).at(middle, 10).z(2));
    const Size plank = plank_->getContentSize();
    nameLabel_ = plank_->add(ui::label("", 18).color(ui::kTitleBrown).at(plank.width / 2, plank.height / 2));
    buyer_ = add(ui::make<QNAvatarFriend>().at(middle, size.height / 2 + 10).z(3));
    soldOut_ = add(ui::picture("market/soldout.png").rotation(-12).at(middle, 40).z(4));
    const Size sign = soldOut_->getContentSize();
    soldOutLabel_ = soldOut_->add(ui::label(ui::text("soldout"), 22).at(sign.width / 2, sign.height / 2));
    lock_ = add(ui::picture("market/lock.png").at(middle, size.height / 2).z(3));
    plus_ = add(ui::picture("UI/Plus.png").at(middle, size.height / 2).z(3));
}

// Leaves the plank, lock and plus alone: the empty branch of setHorseItem, showSold and showOffer
// set these three themselves.
void KVItemMarket::hideGoods() {
    for (Node* part : std::initializer_list<Node*>{megaphone_.get(), kenIcon_.get(), soldOut_.get(), nameLabel_.get(),
                                                   priceLabel_.get(), buyer_.get(), countLabel_.get()}) {
        part->setVisible(false);
    }
    horseLevel_.setVisible(false);
    setPicture(nullptr);
    // Without forgetting the last offer here, a late download for it would draw its picture into a
    // cell that by now shows something else.
    farmOffer_ = nullptr;
    horseMetaId_ = 0;
    pendingUrl_.clear();
}

void KVItemMarket::setPicture(Ref<Node> picture) {
    if (picture_) picture_->removeFromParent();
    picture_ = std::move(picture);
    if (!picture_) return;
    picture_->setAnchorPoint({0.5F, 0});
    picture_->setPosition({getContentSize().width / 2, 28});
    addChild(picture_, 1);
}

bool KVItemMarket::showSold(const MarketOffer& offer) {
    // A buyer id above 0 marks a sale. Price, name and goods stay hidden from hideGoods, which has
    // to run first.
    if (offer.getBuyerId() <= 0) return false;
    buyer_->setUserInfo(offer.getBuyerAvatar(), offer.getBuyerName());
    buyer_->setVisible(true);
    soldOut_->setVisible(true);
    soldOutLabel_->setVisible(true);
    plank_->setVisible(true);
    lock_->setVisible(false);
    plus_->setVisible(false);
    return true;
}

void KVItemMarket::showOffer(const MarketOffer& offer, const std::string& name) {
    isEmpty_ = false;
    for (Node* part : std::initializer_list<Node*>{kenIcon_.get(), plank_.get(), nameLabel_.get(), priceLabel_.get()}) {
        part->setVisible(true);
    }
    megaphone_->setVisible(offer.getAdvertise() > 0);
    lock_->setVisible(false);
    plus_->setVisible(false);
    nameLabel_->setString(subString(name, kShownName));
    priceLabel_->setString(kenText(offer.getPrice()));
}

// With null this is also the common reset that setFameItem and setFarmItem begin with.
void KVItemMarket::setHorseItem(HorseInShop* offer) {
    hideGoods();
    if (!offer) {
        isEmpty_ = true;
        lock_->setVisible(isLock_);
        plank_->setVisible(!isLock_);
        // The plus invites the player to put something on sale, so it needs an unlocked slot in
        // the own shop.
        plus_->setVisible(!isLock_ && isMy_);
        return;
    }
    if (showSold(*offer)) return;
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(offer->metaId);
    // The name in the chosen language comes from the horse's meta; the offer's own name serves if
    // no meta is found.
    showOffer(*offer, meta ? langeString(meta->nameVi, meta->nameEn) : offer->name);
    horseLevel_.show(*offer);
    horseMetaId_ = offer->metaId;
    showHorse();
}

// Runs again when the horse's download ends; setPicture takes the earlier node away first, so the
// two do not pile up.
void KVItemMarket::showHorse() {
    setPicture(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(horseMetaId_))
                   .scale(0.6F)
                   .looping("idle")
                   .node());
}

void KVItemMarket::setFameItem(FameInShop* offer) {
    setHorseItem(nullptr);
    if (!offer) return;
    plus_->setVisible(false);
    if (showSold(*offer)) return;
    showOffer(*offer, "");
    // Has to come after showOffer, which turns the name label on. Fame has only an amount: 50
    // points read X50.
    nameLabel_->setVisible(false);
    countLabel_->setVisible(true);
    countLabel_->setString("X" + std::to_string(offer->getFamePoint()));
    setPicture(ui::picture("farm/star.png").node());
    market_goods::fitGoods(*picture_, kGoodsSide);
}

void KVItemMarket::setFarmItem(FarmInShop* offer) {
    setHorseItem(nullptr);
    if (!offer) return;
    plus_->setVisible(false);
    if (showSold(*offer)) return;
    // The meta returned by metaOf lives until the end of this statement, so the raw pointer stays
    // valid inside metaName.
    showOffer(*offer, metaName(market_goods::metaOf(offer->getMetaType(), offer->getMetaId()).get()));
    countLabel_->setVisible(true);
    countLabel_->setString("X" + std::to_string(offer->getNum()));
    loadFarmItem(offer);
}

// The farm's goods come from the cache, its tools from the package.
void KVItemMarket::loadFarmItem(FarmInShop* offer) {
    // onFinishDownload calls this again with the offer held here, and the second pass finds the
    // picture in the cache.
    farmOffer_ = offer;
    if (!offer) return;
    const int type = offer->getMetaType();
    if (type != market_goods::kSeed && type != market_goods::kCrop && !market_goods::isWeapon(type)) {
        setPicture(ui::picture(toolPicture(type)).node());
        return market_goods::fitGoods(*picture_, kGoodsSide);
    }
    const auto meta = market_goods::metaOf(type, offer->getMetaId());
    const std::string name = market_goods::thumbName(type, meta.get());
    // Until the farm's own picture has arrived the circle stays empty: a stand-in would pass for the goods.
    Ref<Sprite> thumb = market_goods::cachedThumb(name, type, offer->getMetaId(), pendingUrl_);
    // A null thumb clears the circle, which is why the fitting below is guarded.
    setPicture(thumb);
    if (picture_) market_goods::fitGoods(*picture_, kGoodsSide);
}

void KVItemMarket::onFinishDownload(MessageDownload* download) {
    if (!download) return;
    // Horses are matched by type and meta id, farm goods by address. The test against 0 keeps a
    // cell without a horse from answering a download whose id is 0.
    if (download->type == file_type::kHorse && horseMetaId_ != 0 && download->id == horseMetaId_) showHorse();
    if (!pendingUrl_.empty() && download->url == pendingUrl_) loadFarmItem(farmOffer_.get());
}

}  // namespace tovin
