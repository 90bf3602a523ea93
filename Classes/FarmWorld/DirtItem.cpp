#include "FarmWorld/DirtItem.h"

#include "Engine/Scene/Action.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kHelperTag = 100;

}  // namespace

DirtItem::DirtItem(Ref<QNDirt> plot) : FarmItem(std::move(plot)) {
    setContentSize({150, 100});
    const auto& dirt = getDirt();
    add(ui::picture("farm/empty.png").anchor(0.5F, 0.5F).at(dirt.w * 75.0F, dirt.h * 50.0F));
    marker_ =
        add(ui::picture("farm/landselect.png").anchor(0.5F, 0.5F).at(dirt.w * 75.0F, dirt.h * 50.0F).z(2).hidden());
    schedule("updatetree", 1, [this](float dt) { updatetree(dt); });
    if (dirt.seedMetaId > 0) {
        initItem();
    } else {
        loadItem();
    }
}

DirtStage DirtItem::stageAt(const QNDirt& plot, std::int64_t now) {
    const int elapsed = static_cast<int>(low32(now) - plot.seedTime);
    if (elapsed <= 0) return DirtStage::Planted;
    if (now >= plot.illtime) return DirtStage::Ill;
    if (now < static_cast<std::int64_t>(plot.seedTime + plot.growTime)) {
        return elapsed < plot.growTime / 2 ? DirtStage::Planted : DirtStage::Growing;
    }
    return DirtStage::Ripe;
}

void DirtItem::loadItem() {
    if (cropSprite_) cropSprite_->removeFromParent();
    cropSprite_ = nullptr;
    if (getDirt().seedMetaId <= 0) return;
    stage_ = stageAt(getDirt(), QNSettingFarm::getInstance()->timenow());
    showStage();
}

void DirtItem::showStage() {
    const auto& dirt = getDirt();
    const std::string file = farmFolder() + dirt.image + "_" + std::to_string(static_cast<int>(stage_)) + ".png";
    auto sprite = Sprite::create(file);
    if (!sprite) return;
    if (cropSprite_) cropSprite_->removeFromParent();
    cropSprite_ = add(ui::place(sprite).anchor(0.5F, 0).at(dirt.w * 75.0F, 0).z(1));
    // Ripe and ill crops wobble; a tall one sways as well.
    if (stage_ >= DirtStage::Ripe) {
        std::vector<ActionPtr> wobble;
        const bool tall = sprite->getContentSize().height > 100;
        if (tall) wobble.push_back(act::rotateTo(1, 3));
        wobble.push_back(act::scaleTo(1, 0.95F));
        wobble.push_back(act::scaleTo(2, 1.05F));
        wobble.push_back(act::scaleTo(1, 1));
        if (tall) wobble.push_back(act::rotateTo(1, -3));
        cropSprite_->runAction(act::forever(act::sequence(std::move(wobble))));
    }
    if (dirt.rotation) setScaleX(-1);
}

void DirtItem::sowing() {
    initItem();
    clearHelper();
}

// A friend who helped here is thanked once the owner has seen it.
void DirtItem::clearHelper() {
    auto& dirt = getDirt();
    if (dirt.helperId < 1) return;
    QNFarmManager::getInstance()->clearFarmLandHelpers(dirt.dirtId);
    dirt.helperId = 0;
    removeChildByTag(kHelperTag);
}

void DirtItem::removeDrawings() {
    if (cropSprite_) cropSprite_->removeFromParent();
    cropSprite_ = nullptr;
    if (plotAnim_) plotAnim_->removeFromParent();
    plotAnim_ = nullptr;
}

// The crop is cut with the picture's own animation, when the package has one.
void DirtItem::harvest() {
    if (stage_ < DirtStage::Ripe) return;
    const std::string stem = farmFolder() + getDirt().image;
    removeDrawings();
    stage_ = DirtStage::Empty;
    if (const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas")) {
        plotAnim_ = addChild(QNAnimationBase::createWithData(data), 2);
        plotAnim_->setPosition({75, 50});
        plotAnim_->setAction("havest", false);
    }
    getDirt().resetDirt();
}

void DirtItem::empty() {
    removeDrawings();
    stage_ = DirtStage::Empty;
    getDirt().resetDirt();
}

// A field destroyed in a battle falls once, and stays bare.
void DirtItem::fall() {
    removeDrawings();
    unschedule("updatetree");
    const auto data = QNFileCacheManager::getInstance()->getAnimData("farm/grassfall.json", "farm/grassfall.atlas");
    if (data) {
        plotAnim_ = addChild(QNAnimationBase::createWithData(data), 2);
        plotAnim_->setPosition({75, 50});
        plotAnim_->setAction("fall", false);
    }
    QNSetting::getInstance()->playEffect("farm/sound/mp3/barnfall.mp3");
}

void DirtItem::setSelect(bool selected) {
    FarmItem::setSelect(selected);
    marker_->setVisible(selected);
    clearHelper();
}

void DirtItem::updatetree(float /*dt*/) {
    const auto& dirt = getDirt();
    if (dirt.hp <= 0 && dirt.maxHp > 0) fall();
    if (dirt.seedMetaId == 0) {
        if (cropSprite_) cropSprite_->removeFromParent();
        cropSprite_ = nullptr;
        stage_ = DirtStage::Empty;
        return;
    }
    const DirtStage now = stageAt(dirt, QNSettingFarm::getInstance()->timenow());
    if (now == stage_ && cropSprite_) return;
    stage_ = now;
    showStage();
}

}  // namespace tovin
