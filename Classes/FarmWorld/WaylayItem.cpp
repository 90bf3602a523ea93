/*
 * Draws two kinds of farm item that take themselves off the farm: one bursts when brust() is
 * called, the other plays "hide" once the time in its cell has run out. Both build their look in
 * loadItem and act as delegate of their own animation, so the end of an action comes back through
 * onFinished, which removes the node. The flags burst_ and hiding_ are set before the ending
 * starts, so a second call cannot start it again.
 */
#include "FarmWorld/WaylayItem.h"

#include "Engine/Scene/Action.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNSetting.h"

namespace tovin {

WaylayItem::WaylayItem(Ref<QNCell> cell) : FarmItem(std::move(cell)) {
    // Called here and not by the base constructor, because a virtual call made while the base is
    // being built would not reach the loadItem of this class.
    initItem();
}

void WaylayItem::loadItem() {
    const auto& cell = getCellInfo();
    if (weaponSprite_) weaponSprite_->removeFromParent();
    weaponSprite_ = Sprite::create(farmFolder() + cell.image + "_item.png");
    add(ui::picture("farm/clod.png").anchor(0.5F, 0).at(cell.w * 75.0F, 0));
    const float height = weaponSprite_ ? weaponSprite_->getContentSize().height : 0;
    setContentSize({cell.w * 150.0F, height});
    if (!weaponSprite_) return;
    // The cast drops the fraction, which gives a whole lift: with cell.h * 100 at 100, a height of
    // 75 and cell.z at 0, half of 25 is 12.5, cut to 12, and the lift is 22.
    const float lift = static_cast<float>(static_cast<int>((cell.h * 100.0F - (height - cell.z)) * 0.5F)) + 10;
    add(ui::place(weaponSprite_).anchor(0.5F, 0).at(cell.w * 75.0F, lift));
}

void WaylayItem::animTouch() {
    if (weaponSprite_) {
        // Only the height squashes and stretches; each step gets the present x scale, so the width
        // stays.
        const float x = weaponSprite_->getScaleX();
        weaponSprite_->runAction(
            act::sequence(act::scaleTo(0.1F, x, 0.9F), act::scaleTo(0.1F, x, 1.1F), act::scaleTo(0.1F, x, 1)));
    }
    const auto& cell = getCellInfo();
    if (!rangeSprite_) {
        rangeSprite_ = add(ui::picture("farm/circle_range.png")
                               .anchor(0.5F, 0.5F)
                               .at(getContentSize().width * 0.5F, cell.h * 50.0F)
                               .z(-1));
    }
    // The reach in whole hundreds: a trap of 90 shows none.
    const auto reach = static_cast<float>(cell.level / 100);
    // A second tap starts the ring afresh; the old sequence would otherwise fade it out too early.
    // A level of 250 gives a reach of 2, so the ring grows to 2.4 and settles at 2.
    rangeSprite_->stopAllActions();
    rangeSprite_->setScale(0);
    rangeSprite_->runAction(act::sequence(act::parallel(act::fadeIn(0.2F), act::scaleTo(0.3F, reach * 1.2F)),
                                          act::scaleTo(0.1F, reach), act::delay(2), act::fadeOut(0.2F)));
}

void WaylayItem::setSelect(bool selected) {
    // The range sprite is made by the first animTouch; before that, a selection does not get
    // through to the base.
    if (rangeSprite_) FarmItem::setSelect(selected);
}

void WaylayItem::brust() {
    if (burst_) return;
    burst_ = true;
    const auto& cell = getCellInfo();
    if (weaponSprite_) weaponSprite_->setVisible(false);
    const std::string stem = farmFolder() + cell.image;
    burstAnim_ = QNAnimationBase::createWithFile(stem + ".json", stem + ".atlas");
    setContentSize({cell.w * 150.0F, cell.h * 100.0F + static_cast<float>(cell.z)});
    const bool ice = cell.type == FarmMetaType::Ice;
    QNSetting::getInstance()->playEffect(ice ? "farm/sound/mp3/ice_brust.mp3" : "farm/sound/mp3/bomb.mp3");
    QNFarmManager::getInstance()->removeFarmProductUsageList(cell.id, cell.pos, cell.type);
    // No blast to wait for: the trap goes at once.
    if (!burstAnim_) return onFinished("anim");
    burstAnim_->setPosition({cell.w * 75.0F, cell.h * 50.0F});
    burstAnim_->setDelegate(this);
    addChild(burstAnim_);
    // Both names used here must stay among those that onFinished accepts, or the burst trap would
    // never leave the farm.
    burstAnim_->setAction(ice ? "show" : "anim", false);
}

void WaylayItem::onFinished(const std::string& name) {
    if (name == "anim" || name == "show") removeFromParent();
}

CloudItem::CloudItem(Ref<QNCell> cell, bool appearing) : FarmItem(std::move(cell)), appearing_(appearing) {
    // appearing_ has to be set by now, since loadItem reads it to choose between "show" and
    // "stand".
    initItem();
}

void CloudItem::loadItem() {
    const auto& cell = getCellInfo();
    const std::string stem = farmFolder() + cell.image;
    if (cloudAnim_) cloudAnim_->removeFromParent();
    cloudAnim_ = QNAnimationBase::createWithFile(stem + ".json", stem + ".atlas");
    setContentSize({cell.w * 150.0F, cell.h * 100.0F + static_cast<float>(cell.z)});
    if (cloudAnim_) {
        cloudAnim_->setPosition({cell.w * 75.0F, cell.h * 50.0F});
        cloudAnim_->setDelegate(this);
        addChild(cloudAnim_);
        if (appearing_) {
            QNSetting::getInstance()->playEffect("farm/sound/mp3/cloud_appear.mp3");
            cloudAnim_->setAction("show", false);
        } else {
            cloudAnim_->setAction("stand", true);
        }
    }
    // With lastUpgrade at 1000 and totalUpgrade at 60 the end is 1060: at 1045 the timer gets 15,
    // and from 1060 on the cloud hides at once.
    const int end = cell.lastUpgrade + cell.totalUpgrade;
    const int left = end - low32(QNSettingFarm::getInstance()->timenow());
    if (left > 0) {
        runAction(act::after(static_cast<float>(left), [this] { remove(); }));
    } else {
        remove();
    }
}

void CloudItem::remove() {
    if (hiding_) return;
    hiding_ = true;
    if (!cloudAnim_) return removeFromParent();
    cloudAnim_->setAction("hide", false);
}

void CloudItem::onFinished(const std::string& name) {
    // A "show" that ends after remove() must not put the looping "stand" in place of "hide", whose
    // end removes the node.
    if (name == "show" && !hiding_) cloudAnim_->setAction("stand", true);
    if (name == "hide") removeFromParent();
}

}  // namespace tovin
