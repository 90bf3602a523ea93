/*
 * Takes one thrown weapon from launch to impact. The constructor shows its picture or requests the
 * package holding it, then starts the flight; callback runs on arrival and plays the blast, whose
 * end comes back through onFinished. Healing, or a weapon without its picture, skips the blast and
 * reports at once. Each way ends in onFinished, which tells the listener and removes the node.
 */
#include "FarmWorld/UseWeaspon.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

UseWeaspon::UseWeaspon(int recipeId, int kind, Point point) : recipeId_(recipeId), kind_(kind), point_(point) {
    const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(recipeId);
    if (recipe) image_ = recipe->getImage();
    if (hasPicture()) {
        addPicture();
    } else if (recipe) {
        auto* cache = QNFileCacheManager::getInstance();
        const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + image_ + ".zip";
        cache->downloadControler->download(
            MessageDownload::package(url, FarmItem::farmFolder(), recipe->getMetaType(), recipe->getMetaId()));
    }
    auto* sound = QNSetting::getInstance();
    const bool healing = kind == FarmMetaType::Healing;
    sound->playEffect(healing ? "farm/sound/mp3/pick_item.mp3" : "farm/sound/mp3/bomb_fly.mp3");
    // Healing takes no flight time, so it is applied where it was aimed without a visible throw.
    runAction(act::sequence(act::moveTo(healing ? 0 : 1, point), act::call([this] { callback(); })));
}

std::string UseWeaspon::stem() const {
    return FarmItem::farmFolder() + image_;
}

bool UseWeaspon::hasPicture() const {
    return !image_.empty() && QNFileCacheManager::isCached(stem() + "_item.png");
}

void UseWeaspon::addPicture() {
    if (auto sprite = Sprite::create(stem() + "_item.png")) add(ui::place(sprite).anchor(0.5F, 0));
}

void UseWeaspon::callback() {
    landed_ = true;
    removeAllChildren();
    // The cached picture stands for the whole package here: without it no blast is tried, and the
    // landing is still reported, so the battle does not wait on a download.
    if (!hasPicture() || kind_ == FarmMetaType::Healing) return onFinished("");
    auto blast = QNAnimationBase::createWithFile(stem() + ".json", stem() + ".atlas");
    if (!blast) return onFinished("");
    blast->setDelegate(this);
    addChild(blast);
    const bool ice = kind_ == FarmMetaType::Ice;
    QNSetting::getInstance()->playEffect(ice ? "farm/sound/mp3/ice_brust.mp3" : "farm/sound/mp3/bomb.mp3");
    blast->setAction(ice ? "show" : "anim", false);
}

// Whatever finished, the weapon has landed: the battle hears it once, and the weapon goes.
void UseWeaspon::onFinished(const std::string& /*name*/) {
    if (told_) return;
    told_ = true;
    if (listener_) listener_->onUseWeaspon(recipeId_, kind_, point_);
    // Removal comes last, since it may release the last reference to this node.
    removeFromParent();
}

void UseWeaspon::onFinishDownload(MessageDownload* download) {
    // The id and type given to the download come back with it, and both must match this weapon.
    if (!download || download->id != recipeId_ || download->type != kind_ || !hasPicture()) return;
    // A picture arriving after the landing is not added, as it would cover the blast; one already
    // in place is not doubled.
    if (!landed_ && getChildren().empty()) addPicture();
}

}  // namespace tovin
