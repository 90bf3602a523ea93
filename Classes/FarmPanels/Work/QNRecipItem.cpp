/*
 * Shows one recipe's picture, dimmed and captioned with the level it needs while the player's farm
 * is below that level. Setting and removing a recipe both store it and redraw through showPicture,
 * which takes the picture from the cache or asks for its package. When a recipe package arrives,
 * an item still without a picture looks in the cache once more. The slot box is kept apart from
 * this, so a redraw leaves it as it was.
 */
#include "FarmPanels/Work/QNRecipItem.h"

#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr Color kCaptionBrown{133, 70, 44};
constexpr int kDimmed = 100;

int ownFarmLevel() {
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    return profile ? profile->getFarmLevel() : 0;
}

}  // namespace

QNRecipItem::QNRecipItem() {
    setContentSize({100, 100});
    setTouchEnabled(false);
    caption_ = add(ui::label("", 18).color(kCaptionBrown).centeredIn(100, 50).anchor(0.5F, 0.5F).at(50, 25).z(3));
}

std::string QNRecipItem::picturePath(const QNFarmItemRecipe& recipe) {
    const std::string image = plainPictureName(recipe.getImage());
    if (image.empty()) return "";
    return QNFileCacheManager::getInstance()->getPathRoot() + "farm/" + image + "_item.png";
}

void QNRecipItem::setRecip(const Ref<QNFarmItemRecipe>& recipe) {
    recipe_ = recipe;
    showPicture();
}

void QNRecipItem::showPicture(bool fetch) {
    // The old picture and caption go before any early return, so an empty slot or a picture still
    // to be fetched doesn't keep showing the previous recipe.
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    caption_->setString("");
    if (!recipe_) return;
    // Reaching the level unlocks the recipe: with a shop level of 5, farm level 4 is locked and 5
    // is not. A missing profile counts as level 0.
    const bool locked = ownFarmLevel() < recipe_->getShopLevel();
    if (locked) caption_->setString(ui::text("unblocklevel") + std::to_string(recipe_->getShopLevel()));

    const std::string path = picturePath(*recipe_);
    if (path.empty()) return;
    if (QNFileCacheManager::isCached(path)) {
        picture_ = Sprite::create(path);
        if (!picture_) return;
        picture_->setAnchorPoint({0.5F, 0.5F});
        picture_->setPosition({50, 55});
        if (locked) picture_->setOpacity(kDimmed);
        addChild(picture_, 2);
        return;
    }
    if (!fetch) return;
    auto* cache = QNFileCacheManager::getInstance();
    const std::string url =
        cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + plainPictureName(recipe_->getImage()) + ".zip";
    cache->downloadControler->download(
        MessageDownload::package(url, cache->getPathRoot() + "farm/", kRecipeDownload, recipe_->getMetaId()));
}

void QNRecipItem::removeRecip() {
    recipe_ = nullptr;
    showPicture();
}

// True means locked: it checks the box, and isLocked reads that state back. Each call replaces the
// box, which at depth 1 lies under the picture at 2 and the caption at 3.
void QNRecipItem::setUnlock(bool locked) {
    if (slotBox_) slotBox_->removeFromParent();
    slotBox_ = add(ui::checkBox("farm/recip_task_unlock.png", "farm/recip_task.png").anchor(0, 0).at(9, 0).z(1));
    slotBox_->setTouchEnabled(false);
    slotBox_->setIsChecked(locked);
}

// Any recipe package may hold this row's picture: the cache fetches a package once, for the first row that asks.
// A package without it asks for nothing more.
void QNRecipItem::onFinishDownload(MessageDownload* download) {
    if (!download || !recipe_ || recipe_->getMetaId() == 0 || picture_) return;
    if (download->type == kRecipeDownload) showPicture(false);
}

}  // namespace tovin
