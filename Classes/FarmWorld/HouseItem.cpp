#include "FarmWorld/HouseItem.h"

#include "Engine/Scene/Action.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {

HouseItem::HouseItem(Ref<QNCell> cell) : FarmItem(std::move(cell)) {
    const auto& info = getCell();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    initItem();
}

void HouseItem::loadItem() {
    const auto& info = getCell();
    const std::string stem = farmFolder() + info.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    if (!data) return;
    if (figure_) figure_->removeFromParent();
    figure_ = QNAnimationBase::createWithData(data);
    figure_->setPosition({info.w * 75.0F, info.h * 50.0F});
    figure_->setAnimation("stand", true);
    if (info.rotation) setScaleX(-1);
    addChild(figure_);
}

void HouseItem::animTouch() {
    if (!figure_) return;
    figure_->runAction(act::sequence(act::scaleTo(0.1F, 0.95F), act::scaleTo(0.1F, 1.05F), act::scaleTo(0.1F, 1)));
}

}  // namespace tovin
