#include "FarmWorld/DirtItem.h"

#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNFriendManager.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kHelperTag = 100;
constexpr int kHelperDepth = 2;
// The crop the clock has moved on; a crop drawn on loading has no tag.
constexpr int kGrownCropTag = 10;
constexpr std::size_t kHelperNameLength = 15;

}  // namespace

DirtItem::DirtItem(Ref<QNDirt> plot) : FarmItem(std::move(plot)) {
    setContentSize({150, 100});
    const auto& dirt = getDirt();
    add(ui::picture("farm/empty.png").anchor(0.5F, 0.5F).at(dirt.w * 75.0F, dirt.h * 50.0F));
    showHelper();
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

// The friend who helped on the plot stands by it until the owner has seen it.
void DirtItem::showHelper() {
    const auto& dirt = getDirt();
    const auto helper = dirt.helperId > 0 ? QNFriendManager::getInstance()->getFriend(dirt.helperId) : nullptr;
    if (!helper) return;
    auto avatar = makeRef<QNAvatarFriend>();
    avatar->setUserInfo(helper->getAvatar(), subString(helper->getUserName(), kHelperNameLength));
    avatar->setPosition({59, 30});
    addChild(avatar, kHelperDepth, kHelperTag);
}

void DirtItem::loadItem() {
    removeDrawings();
    if (getDirt().seedMetaId > 0) {
        stage_ = stageAt(getDirt(), QNSettingFarm::getInstance()->timenow());
        cropSprite_ = addChild(stagePicture());
        if (cropSprite_) cropSprite_->setPosition({getDirt().w * 75.0F, 0});
    }
    if (getDirt().rotation) setScaleX(-1);
}

Ref<Sprite> DirtItem::stagePicture() const {
    const auto& dirt = getDirt();
    auto sprite = Sprite::create(farmFolder() + dirt.image + "_" + std::to_string(static_cast<int>(stage_)) + ".png");
    if (sprite) sprite->setAnchorPoint({0.5F, 0});
    return sprite;
}

// The clock has moved the crop on to the current stage.
void DirtItem::showStage() {
    const auto& dirt = getDirt();
    if (cropSprite_) cropSprite_->removeFromParent();
    cropSprite_ = stagePicture();
    if (!cropSprite_) return;
    cropSprite_->setPosition({dirt.w * 75.0F, 5});
    addChild(cropSprite_, 0, kGrownCropTag);
    // Ripe and ill crops wobble; a tall one sways as well.
    if (stage_ >= DirtStage::Ripe) {
        std::vector<ActionPtr> wobble;
        const bool tall = cropSprite_->getContentSize().height > 100;
        if (tall) wobble.push_back(act::rotateTo(1, 3));
        wobble.push_back(act::scaleTo(1, 0.95F));
        wobble.push_back(act::scaleTo(2, 1.05F));
        wobble.push_back(act::scaleTo(1, 1));
        if (tall) wobble.push_back(act::rotateTo(1, -3));
        cropSprite_->runAction(act::forever(act::sequence(std::move(wobble))));
    }
    if (dirt.rotation) setScaleX(-1);
}

// Draws the plot as its cell now has it, after the server has told how it stands.
void DirtItem::redraw() {
    if (getDirt().seedMetaId > 0) return initItem();
    // A plot already bare may still be playing its harvest.
    if (stage_ == DirtStage::Empty) return;
    removeDrawings();
    stage_ = DirtStage::Empty;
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
    // A field falls once a battle has taken its strength; one that never had any has lost none.
    if (dirt.hp <= 0 && dirt.maxHp > 0) fall();
    if (stage_ == DirtStage::Empty) return;
    if (dirt.seedMetaId == 0) {
        removeChildByTag(kGrownCropTag);
        if (cropSprite_) cropSprite_->removeFromParent();
        cropSprite_ = nullptr;
        stage_ = DirtStage::Empty;
        return;
    }
    const DirtStage now = stageAt(dirt, QNSettingFarm::getInstance()->timenow());
    if (now == stage_) return;
    stage_ = now;
    showStage();
}

// The box of the plot; a crop that is not ripe yet is the plot's own part under the finger.
bool DirtItem::isTouchInside(Point inGrid) {
    const Rect box = getBoundingBox();
    QNLog::writeLog("aaa %f %f %f %f", inGrid.x, inGrid.y, box.x, box.y);
    setSelectCell(stage_ < DirtStage::Ripe ? getCellRef() : nullptr);
    return box.contains(inGrid);
}

}  // namespace tovin
