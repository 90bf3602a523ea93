#include "FarmWorld/HouseItem.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/LevelUpBurst.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

HouseItem::HouseItem(Ref<QNCell> cell) : FarmItem(std::move(cell)) {
    const auto& info = getCell();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    initItem();
}

void HouseItem::loadItem() {
    const auto& info = getCell();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    const std::string stem = farmFolder() + info.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    if (!data) return;
    if (figure_) figure_->removeFromParent();
    figure_ = QNAnimationBase::createWithData(data);
    figure_->setPosition({info.w * 75.0F, info.h * 50.0F});
    figure_->setDelegate(this);
    addChild(figure_, 0, 1);
    if (!levelUp_) levelUp_ = level_up::add(*this);
    const auto end = static_cast<std::int64_t>(info.lastUpgrade + info.totalUpgrade);
    if (QNSettingFarm::getInstance()->timenow() < end) upgrade();
    figure_->setAction("stand", true, true);
    if (info.rotation) setScaleX(-1);
}

void HouseItem::animTouch() {
    if (!figure_) return;
    figure_->runAction(act::sequence(act::scaleTo(0.1F, 0.95F), act::scaleTo(0.1F, 1.05F), act::scaleTo(0.1F, 1)));
}

void HouseItem::showNotify(bool visible) {
    if (!notifyBadge_ && visible) {
        const auto& info = getCell();
        notifyBadge_ = addChild(Sprite::create("farm/checkrewards.png"), 4);
        notifyBadge_->setPosition({info.w * 75.0F, info.h * 50.0F});
        notifyBadge_->runAction(
            act::forever(act::sequence(act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1.1F), act::scaleTo(0.2F, 0.9F))));
    }
    if (notifyBadge_) notifyBadge_->setVisible(visible);
}

void HouseItem::show() {
    if (figure_) figure_->setAction("show", false);
}

void HouseItem::hide() {
    if (figure_) figure_->setAction("hide", false);
}

void HouseItem::upgrade(const QNFarmItem& item) {
    getCell().lastUpgrade = low32(item.getUpgradeTime());
    upgrade();
}

void HouseItem::upgrade() {
    if (!site_) site_ = level_up::addSite(*this);
    schedule("upgrade", 1, [this](float dt) { waitForNextLevel(dt); });
}

// The server's report of the next level marks the cell; then the old figure makes way for the new one.
void HouseItem::waitForNextLevel(float /*dt*/) {
    auto& info = getCell();
    if (!info.metaChanged) return;
    info.metaChanged = 0;
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (site_) site_->removeFromParent();
    site_ = nullptr;
    if (!figure_) return initItem();
    hide();
}

void HouseItem::onFinished(const std::string& name) {
    if (name == "hide") {
        initItem();
        show();
        if (levelUp_) level_up::burst(*levelUp_);
    } else if (name == "show" && figure_) {
        figure_->setAction("stand", true);
    }
}

}  // namespace tovin
