/*
 * Draws a catalogue entry on top of a check box whose checked state marks the picked cell.
 * setHorseItem and setItem store the metaId_, put in a horse animation or a picture, and fill in
 * the name and prices. setIsChecked switches the horse between standing and trotting. A finished
 * download is matched against metaId_ and isHorse_ and then redraws the entry. Several setters
 * write the same labels' visibility, so the order in which the owner calls them matters.
 */
#include "Shop/KVItemShop.h"

#include "Shop/ItemPicture.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

constexpr Color kComingSoonTint{200, 200, 200};
constexpr Color kNoTint{255, 255, 255};

}  // namespace

KVItemShop::KVItemShop() {
    initFromSprites(ui::picture("UI/item_circle_pick.png").node(), ui::picture("UI/item_circle.png").node(), nullptr,
                    nullptr, "");
    // Goes straight to the base class, as there is no horse yet whose gait could change.
    KVControlCheckBox::setIsChecked(false);
    // The list picks a cell: the box only shows it.
    setTouchEnabled(false);
    const Size size = getContentSize();
    kenIcon_ = add(ui::picture("UI/ken.png").anchor(0.7F, 0.5F).at(size.width, 0).z(2));
    nameLabel_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(1, 0).at(size.width, size.height));
    priceLabel_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(1, 0.5F).at(size.width - 20, -9));
    oldPriceLabel_ = add(ui::label("", 18).color(ui::kTitleBrown).anchor(1, 0.5F).at(size.width - 20, -9).z(3));
    // The line is a child of the old price's label, so it moves and disappears together with it.
    strikeLine_ = oldPriceLabel_->add(ui::ninePatch("strikethrough.png").anchor(0, 0.5F));
    // Higher than the list's edge, which would cut it.
    saleBadge_ = add(ui::picture("UI/sale.png").at(30, 30).z(2).hidden());
}

void KVItemShop::setHorseItem(const GameHorseMeta* meta) {
    if (!meta) return;
    metaId_ = meta->metaId;
    isHorse_ = true;
    // The horse stands still at first; setIsChecked(true) sets it trotting.
    showHorse("idle");
    nameLabel_->setString(langeString(meta->nameVi, meta->nameEn));
    showPrices(meta->price, meta->dPrice);
    showLevel(meta->getLevel());
}

void KVItemShop::setItem(const GameItemMeta* meta) {
    if (!meta) return;
    metaId_ = meta->metaId;
    isHorse_ = false;
    if (const std::string path = itemPictureOrFetch(metaId_); !path.empty()) {
        showIcon(path);
    } else {
        // Takes away the picture of the entry shown before, until onFinishDownload brings the
        // right one.
        if (icon_) icon_->removeFromParent();
        icon_ = nullptr;
    }
    nameLabel_->setString(langeString(meta->nameVi, meta->nameEn));
    showPrices(meta->price, meta->dPrice);
    // showIcon has made a fresh sprite, which does not carry the tint that setComingSoon gave the
    // former one.
    if (isComingSoon_ && icon_) icon_->setTint(kComingSoonTint);
}

// The offer counts as a sale only when price is below listPrice: 400 against 500 shows the
// struck-out 500 and the badge, while 500 against 500 shows neither. The texts must be set before
// anything is placed, because the positions come from the labels' widths.
void KVItemShop::showPrices(Ken listPrice, Ken price) {
    priceLabel_->setString(kenText(price));
    const bool onSale = price < listPrice;
    oldPriceLabel_->setString(kenText(listPrice));
    // On the price's line, left of it: above it the circle's rim would run through the figure.
    oldPriceLabel_->setPosition(priceLabel_->getPosition() - Point{priceLabel_->getContentSize().width + 16, 0});
    const Size oldSize = oldPriceLabel_->getContentSize();
    strikeLine_->setContentSize({oldSize.width, 2});
    strikeLine_->setPosition({0, oldSize.height / 2});
    oldPriceLabel_->setVisible(onSale);
    saleBadge_->setVisible(onSale);
}

void KVItemShop::showHorse(const std::string& action) {
    if (horse_) horse_->removeFromParent();
    horse_ = add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(metaId_))
                     .anchor(0.5F, 0)
                     .at(getContentSize().width / 2, 30)
                     .scale(0.9F)
                     .z(1)
                     .looping(action));
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
}

void KVItemShop::showIcon(const std::string& path) {
    // Nothing is removed until the new sprite exists, so a failed load keeps whatever the cell
    // shows.
    auto icon = Sprite::create(path);
    if (!icon) return;
    if (icon_) icon_->removeFromParent();
    if (horse_) horse_->removeFromParent();
    horse_ = nullptr;
    const Size size = getContentSize();
    icon_ = add(ui::place(icon).at(size.width / 2, size.height / 2).z(1));
}

// The badge and its figure are made on the first call and reused afterwards, so later calls only
// change the number.
void KVItemShop::showLevel(int level) {
    if (!levelBadge_) {
        levelBadge_ = add(ui::picture("UI/horselvl.png").anchor(0, 1).at(0, getContentSize().height).z(2));
        // Hung from its point, so that the figure sits on the badge's plank rather than across its top edge.
        levelLabel_ =
            add(ui::label("", 25).color(ui::kBodyNavy).anchor(0.5, 1).at(50, getContentSize().height - 5).z(3));
    }
    levelLabel_->setString(std::to_string(level));
}

// Name, price and KEN icon give way to a slanted badge, made the first time it is needed.
// setIsComingSoon stores the flag alone and redraws nothing. setHideInfo also sets the price's
// visibility, so of the two the later call wins.
void KVItemShop::setComingSoon(bool comingSoon) {
    isComingSoon_ = comingSoon;
    kenIcon_->setVisible(!comingSoon);
    nameLabel_->setVisible(!comingSoon);
    priceLabel_->setVisible(!comingSoon);
    if (icon_) icon_->setTint(comingSoon ? kComingSoonTint : kNoTint);
    if (comingSoon && !comingSoonBadge_) {
        const Size size = getContentSize();
        comingSoonBadge_ = add(ui::picture("UI/comingsoon.png").at(size.width / 4, size.height / 4).rotation(-45).z(2));
    }
    if (comingSoonBadge_) comingSoonBadge_->setVisible(comingSoon);
}

void KVItemShop::setHideInfo(bool hide, int level) {
    priceLabel_->setVisible(!hide);
    // Runs before the two lines below because it makes the badge and label that they show.
    if (!hide) showLevel(level);
    levelBadge_->setVisible(!hide);
    levelLabel_->setVisible(!hide);
}

void KVItemShop::setIsChecked(bool checked) {
    KVControlCheckBox::setIsChecked(checked);
    if (horse_) horse_->setAction(checked ? "move" : "idle", true);
}

void KVItemShop::onFinishDownload(MessageDownload* download) {
    if (!download || download->id != metaId_) return;
    if (download->type == file_type::kHorse && isHorse_) {
        // The gait comes from the checked state, so a picked horse is still trotting after its
        // file has arrived.
        showHorse(getIsChecked() ? "move" : "idle");
    } else if (download->type == file_type::kItem && !isHorse_) {
        const std::string path =
            QNFileCacheManager::getInstance()->getPathFromID(file_type::kItem, metaId_, path_kind::kPng);
        // Without a path the cell stays as it is.
        if (!path.empty()) showIcon(path);
    }
}

}  // namespace tovin
