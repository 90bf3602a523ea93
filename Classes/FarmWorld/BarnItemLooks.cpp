// How a barn shows what happens to it as a building: the shield over it while it is protected, and the building site
// of an upgrade and the burst of the next level.
#include <algorithm>

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/BarnItem.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kShieldDepth = 2003;
constexpr float kShieldSpread = 0.6F;
constexpr int kLevelUpDepth = 1;

}  // namespace

void BarnItem::norm() {
    for (auto* part : {backAnim_.get(), frontAnim_.get()}) {
        if (part) part->setAction("norm", false, true);
    }
}

void BarnItem::upgrade() {
    for (auto* part : {backAnim_.get(), frontAnim_.get()}) {
        if (part) part->setAction("upgrade", true, true);
    }
    schedule("upgrade", 1, [this](float dt) { waitForNextLevel(dt); });
}

// The server's report of the next level marks the cell; a barn on show then bursts and draws its new level.
void BarnItem::waitForNextLevel(float /*dt*/) {
    auto& info = getCellInfo();
    if (!info.metaChanged) return;
    info.metaChanged = 0;
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (!isVisible()) return;
    if (!levelUp_) {
        auto burst =
            makeRef<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData("farm/partical/lvlup.plist"));
        burst->setPosition({info.w * 75.0F, info.h * 50.0F});
        levelUp_ = addChild(burst, kLevelUpDepth);
    }
    levelUp_->setVisible(true);
    static_cast<ParticleSystem&>(*levelUp_).resetSystem();
    initItem();
}

void BarnItem::refesh() {
    if (shieldAnim_) shieldAnim_->removeFromParent();
    shieldAnim_ = nullptr;
    const auto& barn = getBarn();
    const std::int64_t now = QNSettingFarm::getInstance()->timenow();
    if (barn.protectionMetaId <= 0 || now >= barn.protectionTime) return;
    const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(barn.protectionMetaId);
    const std::string image = recipe ? plainPictureName(recipe->getImage()) : "";
    if (image.empty()) return;
    const std::string stem = farmFolder() + image;
    if (!QNFileCacheManager::isCached(stem + "_item.png")) {
        auto* cache = QNFileCacheManager::getInstance();
        const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + image + ".zip";
        cache->downloadControler->download(
            MessageDownload::package(url, farmFolder(), FarmMetaType::Shield, recipe->getMetaId()));
        return;
    }
    shieldAnim_ = QNAnimationBase::createWithFile(stem + ".json", stem + ".atlas");
    if (!shieldAnim_) return;
    shieldAnim_->setPosition({barn.w * 75.0F, barn.h * 50.0F});
    // The weapon's figure is drawn for a cell; over a barn it spreads across the whole yard.
    shieldAnim_->setScale(static_cast<float>(std::max(1, barn.w)) * kShieldSpread);
    shieldAnim_->setAction("stand", true);
    addChild(shieldAnim_, kShieldDepth);
    // The shield goes when its time is up.
    shieldAnim_->runAction(act::sequence(act::delay(static_cast<float>(barn.protectionTime - now)), act::removeSelf()));
}

}  // namespace tovin
