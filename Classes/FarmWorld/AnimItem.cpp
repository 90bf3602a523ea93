/*
 * Draws farm objects from the cells they are given, as a still sprite or as an animated figure, on
 * a footprint of 150 by 100 points a cell. In AnimItem the figure reports each finished action to
 * onFinished, which returns it to "stand" after a touch and takes the object off the farm after
 * its fall. Clearing a tree or a stone therefore first swaps its still picture for a figure that
 * can fall. Rotation mirrors the whole node, children included.
 */
#include "FarmWorld/AnimItem.h"

#include "Engine/Scene/Action.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr float kSwayDegrees = 10;
constexpr float kSwaySeconds = 4;

// A still picture stands on the middle of the footprint's front, raised by what its picture rises above the cells.
Point footOf(const QNCell& cell, const Sprite& sprite) {
    // For a 2 by 2 cell with z 40 and a picture 300 high, x is 150 and y is (200 - 260) / 2 = -30.
    const float height = sprite.getContentSize().height;
    return {cell.w * 75.0F, static_cast<float>(static_cast<int>((cell.h * 100 - (height - cell.z)) * 0.5F))};
}

ActionPtr spriteBounce(float seconds, float scaleX) {
    return act::sequence(act::scaleTo(seconds, scaleX, 0.9F), act::scaleTo(seconds, scaleX, 1.1F),
                         act::scaleTo(seconds, scaleX, 1));
}

}  // namespace

AnimItem::AnimItem(Ref<QNCell> cell) : FarmItem(std::move(cell)) {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
}

Ref<AnimItem> AnimItem::create(Ref<QNCell> cell) {
    auto item = makeRef<AnimItem>(std::move(cell));
    item->initItem();
    return item;
}

// Gives null when the cache has no data for the files. The delegate is set here so that onFinished
// hears from every figure, whether loadItem makes it or remove does so later.
Ref<QNAnimationBase> AnimItem::makeFigure() {
    const auto& info = getCellInfo();
    const std::string stem = farmFolder() + info.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    if (!data) return nullptr;
    auto figure = QNAnimationBase::createWithData(data);
    figure->setPosition({info.w * 75.0F, info.h * 50.0F});
    figure->setDelegate(this);
    return addChild(figure);
}

void AnimItem::loadItem() {
    const auto& info = getCellInfo();
    if (info.type == FarmMetaType::Tree || info.type == FarmMetaType::Stone) {
        sprite_ = Sprite::create(farmFolder() + "stand_" + info.image + ".png");
        if (!sprite_) return;
        sprite_->setAnchorPoint({0.5F, 0});
        sprite_->setPosition(footOf(info, *sprite_));
        addChild(sprite_);
        if (info.type == FarmMetaType::Tree) {
            // The two turns cancel out, so a tree swings 10 degrees to one side and back every 8
            // seconds without drifting.
            sprite_->runAction(act::forever(
                act::sequence(act::rotateBy(kSwaySeconds, -kSwayDegrees), act::rotateBy(kSwaySeconds, kSwayDegrees))));
        }
    } else {
        anim_ = makeFigure();
        if (anim_) anim_->setAction("stand", true);
    }
    if (info.rotation) setScaleX(-1);
}

void AnimItem::animTouch() {
    // A falling figure ignores touches: if "touch" replaced "fall", the end of the fall would
    // never be reported and the object would stay on the farm.
    if (anim_ && anim_->getActionName() != "fall") anim_->setAction("touch", false, true);
    if (sprite_) sprite_->runAction(spriteBounce(0.1F, getScaleX()));
}

void AnimItem::onFinished(const std::string& name) {
    if (name == "touch" && anim_) anim_->setAction("stand", true);
    if (name == "fall") removeNow();
}

void AnimItem::remove() {
    // The item is marked as removed before the fall starts, not when it ends; a second mark in
    // removeNow covers the ways that skip the fall.
    setRemoved();
    if (getCellInfo().type == FarmMetaType::AnimatedDecoration) return removeNow();
    if (sprite_) sprite_->removeFromParent();
    sprite_ = nullptr;
    if (!anim_) anim_ = makeFigure();
    // Without its figure the object has nothing to fall with: it goes at once rather than stand for ever.
    if (!anim_) return removeNow();
    // From here the object leaves the grid through onFinished, once the figure reports the end of
    // "fall".
    anim_->setAction("fall", false);
}

void AnimItem::removeNow() {
    setRemoved();
    removeFromParent();
}

HorseBaby::HorseBaby(Ref<QNHorseBaby> horse) : FarmItem(std::move(horse)) {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F + info.z});
    initItem();
}

void HorseBaby::loadItem() {
    const auto& info = getCellInfo();
    const std::string stem = farmFolder() + "horse/" + info.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    if (!data) return;
    // The old figure goes only when the new data is at hand, so a reload without data keeps what
    // is shown.
    if (anim_) anim_->removeFromParent();
    anim_ = addChild(QNAnimationBase::createWithData(data));
    anim_->setPosition({info.w * 75.0F, info.h * 50.0F});
    anim_->setAction("stand", true);
    if (info.rotation) setScaleX(-1);
}

DecoImage::DecoImage(Ref<QNCell> cell) : FarmItem(std::move(cell)) {}

Ref<DecoImage> DecoImage::create(Ref<QNCell> cell) {
    auto item = makeRef<DecoImage>(std::move(cell));
    item->initItem();
    return item;
}

void DecoImage::loadItem() {
    const auto& info = getCellInfo();
    if (sprite_) sprite_->removeFromParent();
    sprite_ = Sprite::create(farmFolder() + info.image + ".png");
    if (!sprite_) return;
    // The height comes from the picture and not from the cells, so the size is known only after
    // loading.
    setContentSize({info.w * 150.0F, sprite_->getContentSize().height});
    sprite_->setAnchorPoint({0.5F, 0});
    sprite_->setPosition(footOf(info, *sprite_));
    addChild(sprite_);
    if (info.rotation) setScaleX(-1);
}

void DecoImage::animTouch() {
    if (!sprite_) return;
    // The mirroring of a rotated decoration sits on the item, not on the sprite, so scaling the
    // sprite evenly doesn't turn it round.
    sprite_->runAction(act::sequence(act::scaleTo(0.3F, 0.9F), act::scaleTo(0.3F, 1.1F), act::scaleTo(0.3F, 1)));
}

void DecoImage::remove() {
    setRemoved();
    removeFromParent();
}

}  // namespace tovin
