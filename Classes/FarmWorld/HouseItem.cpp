/*
 * Builds a building's figure from its cell and takes it through an upgrade. The cell is the shared
 * state: its times tell loadItem() whether an upgrade still runs, and its metaChanged mark tells
 * the one-second poll that the next level has come. From there the animations lead: the end of
 * "hide" brings initItem() and show(), and the end of "show" brings the looping "stand".
 */
#include "FarmWorld/HouseItem.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

HouseItem::HouseItem(Ref<QNCell> cell) : FarmItem(std::move(cell)) {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    initItem();
}

void HouseItem::loadItem() {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    const std::string stem = farmFolder() + info.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    // Returning before the old figure is removed keeps it standing when the new files cannot be
    // read.
    if (!data) return;
    if (buildingAnim_) buildingAnim_->removeFromParent();
    buildingAnim_ = QNAnimationBase::createWithData(data);
    buildingAnim_->setPosition({info.w * 75.0F, info.h * 50.0F});
    buildingAnim_->setDelegate(this);
    addChild(buildingAnim_, 0, 1);
    // The sparks are made once and kept through later loads; the figure is replaced each time.
    if (!levelUp_) {
        const auto& sparks = QNFileCacheManager::getInstance()->getAnimData("farm/partical/lvlup.plist");
        levelUp_ = makeRef<ParticleSystem>(sparks);
        levelUp_->setPosition({info.w * 75.0F, info.h * 50.0F});
        levelUp_->stopSystem();
        levelUp_->setVisible(false);
        addChild(levelUp_, 1);
    }
    const auto end = static_cast<std::int64_t>(info.lastUpgrade + info.totalUpgrade);
    // Takes up an upgrade that was already running when the building was loaded. Begun at 1000 and
    // lasting 60, it counts as running at 1059 and no longer at 1060.
    if (QNSettingFarm::getInstance()->timenow() < end) upgrade();
    buildingAnim_->setAction("stand", true, true);
    if (info.rotation) setScaleX(-1);
}

void HouseItem::showNotify(bool visible) {
    if (!notifyBadge_ && visible) {
        const auto& info = getCellInfo();
        notifyBadge_ = addChild(Sprite::create("farm/checkrewards.png"), 4);
        notifyBadge_->setPosition({info.w * 75.0F, info.h * 50.0F});
        notifyBadge_->runAction(
            act::forever(act::sequence(act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1.1F), act::scaleTo(0.2F, 0.9F))));
    }
    if (notifyBadge_) notifyBadge_->setVisible(visible);
}

void HouseItem::show() {
    if (buildingAnim_) buildingAnim_->setAction("show", false);
}

void HouseItem::hide() {
    if (buildingAnim_) buildingAnim_->setAction("hide", false);
}

void HouseItem::upgrade(const QNFarmItem& item) {
    getCellInfo().lastUpgrade = low32(item.getUpgradeTime());
    upgrade();
}

void HouseItem::upgrade() {
    // A repeated call keeps the site that already stands instead of stacking a second one.
    if (!siteAnim_) siteAnim_ = addBuildingSite();
    schedule("upgrade", 1, [this](float dt) { waitForNextLevel(dt); });
}

// The server's report of the next level marks the cell; then the old figure makes way for the new one.
void HouseItem::waitForNextLevel(float /*dt*/) {
    auto& info = getCellInfo();
    if (!info.metaChanged) return;
    // Cleared at once, so that one report brings one change of figure.
    info.metaChanged = 0;
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (siteAnim_) siteAnim_->removeFromParent();
    siteAnim_ = nullptr;
    // Without an old figure no "hide" would ever finish, and onFinished() would never load the new
    // level.
    if (!buildingAnim_) return initItem();
    hide();
}

void HouseItem::onFinished(const std::string& name) {
    if (name == "hide") {
        initItem();
        show();
        if (levelUp_) {
            levelUp_->setVisible(true);
            levelUp_->resetSystem();
        }
    } else if (name == "show" && buildingAnim_) {
        buildingAnim_->setAction("stand", true);
    }
}

}  // namespace tovin
