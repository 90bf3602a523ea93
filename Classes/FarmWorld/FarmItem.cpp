/*
 * Puts one layout cell on the farm's grid: finds the file that proves its package is cached,
 * downloads the package when that file is missing, and places, tints, mirrors and bounces the
 * item. initItem is the way in; it leads to the subclass's loadItem, at once or later through
 * onFinishDownload, which matches the address kept in resourceUrl_. Damage goes straight into the
 * cell's hp, and a one-second tick reads it back for the strength bar and the fall.
 */
#include "FarmWorld/FarmItem.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/ReduceHP.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kTagBase = 1000;
// Clouds are drawn above everything.
constexpr int kCloudDepthBase = 3920;
constexpr int kDepthBase = 1920;
constexpr int kHpBarDepth = 3000;
constexpr int kDraggedDepth = 2000;
constexpr float kBounceSeconds = 0.1F;

}  // namespace

// The cell must not be null, as it is read right away. Nothing is loaded here, since loadItem is
// still pure virtual while this constructor runs. The depth holds only until updatePos sets
// another: h 2, w 2 and pos 40 give 102, with tag 1040.
FarmItem::FarmItem(Ref<QNCell> cell) : cellInfo_(std::move(cell)) {
    setAnchorPoint({0.5F, 0});
    setZOrder(cellInfo_->h * 30 + cellInfo_->w + cellInfo_->pos);
    setTag(cellInfo_->pos + kTagBase);
}

std::string FarmItem::farmFolder() {
    return QNFileCacheManager::getInstance()->getPathRoot() + "farm/";
}

std::string FarmItem::resourceFile() const {
    const auto& cell = getCellInfo();
    switch (cell.type) {
        case FarmMetaType::StillDecoration:
        case FarmMetaType::Defender: return farmFolder() + cell.image + ".png";
        case FarmMetaType::Tree:
        case FarmMetaType::Stone:
        case FarmMetaType::Water: return farmFolder() + "stand_" + cell.image + ".png";
        // A horse's package unpacks into the horses' own folder.
        case FarmMetaType::Horse: return farmFolder() + "horse/" + cell.image + ".txt";
        case FarmMetaType::AnimatedDecoration:
        case FarmMetaType::Barn:
        case FarmMetaType::Plot:
        case FarmMetaType::House:
        case FarmMetaType::Market:
        case FarmMetaType::Storage:
        case FarmMetaType::Workshop: return farmFolder() + cell.image + ".txt";
        default:
            // Relies on the kinds from Bomb to Shield being consecutive in the enum.
            if (cell.type >= FarmMetaType::Bomb && cell.type <= FarmMetaType::Shield)
                return farmFolder() + cell.image + "_item.png";
            // An object of another kind has no package: it draws what it has at once.
            return "";
    }
}

void FarmItem::watchHP(std::function<void()> fallen) {
    if (hpBar_) hpBar_->removeFromParent();
    hpBar_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeyelow.png");
    hpBar_->setAnchorPoint({0.5F, 0.5F});
    hpBar_->setPosition({getContentSize().width / 2, getContentSize().height});
    hpBar_->setScaleY(1.3F);
    hpBar_->setValue(1);
    addChild(hpBar_, kHpBarDepth);
    onFallen_ = std::move(fallen);
    schedule("updateAttacked", 1, [this](float dt) { updateAttacked(dt); });
}

void FarmItem::updateAttacked(float /*dt*/) {
    const auto& cell = getCellInfo();
    // 30 of 120 HP shows 0.25; a cell without a maximum shows 0 instead of dividing by zero.
    const float left = cell.maxHp > 0 ? static_cast<float>(cell.hp) / static_cast<float>(cell.maxHp) : 0;
    hpBar_->setValue(left);
    if (cell.hp > 0) return;
    // The tick goes before the building falls, so nothing of it is touched afterwards.
    const auto fall = std::move(onFallen_);
    unschedule("updateAttacked");
    if (fall) fall();
}

void FarmItem::loseHP(int amount) {
    // Not clamped: 10 HP less 25 leaves -15, so checks for a fallen building must accept values
    // below zero.
    getCellInfo().hp -= amount;
    // An item without a parent still loses the HP; only the floating number needs one, as it is
    // placed in the parent's coordinates.
    if (!getParent()) return;
    const Point at = getPosition();
    getParent()->add(ui::place(ReduceHP::create(-amount)).at(at.x + 50, at.y + 150));
}

void FarmItem::initItem() {
    const std::string proof = resourceFile();
    if (getCellInfo().image.empty() || proof.empty() || QNFileCacheManager::isCached(proof)) return loadItem();
    loadResource();
}

void FarmItem::loadResource() {
    const auto& cell = getCellInfo();
    auto* cache = QNFileCacheManager::getInstance();
    const std::string base = cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + cell.image;
    const bool plainPicture = cell.type == FarmMetaType::StillDecoration || cell.type == FarmMetaType::Defender;
    if (plainPicture) {
        // Kept before the request goes out, so that onFinishDownload can recognise its completion.
        // The file name saved below must be the one resourceFile looks for.
        resourceUrl_ = base + ".png";
        cache->downloadControler->download(
            MessageDownload::file(resourceUrl_, farmFolder(), cell.image + ".png", cell.type));
        return;
    }
    resourceUrl_ = base + ".zip";
    // Must agree with the folder in resourceFile, or a horse's package would never count as cached
    // and each initItem would ask for it again.
    const std::string folder = cell.type == FarmMetaType::Horse ? farmFolder() + "horse/" : farmFolder();
    cache->downloadControler->download(MessageDownload::package(resourceUrl_, folder, cell.type));
}

void FarmItem::onFinishDownload(MessageDownload* download) {
    if (download && !resourceUrl_.empty() && download->url == resourceUrl_) loadItem();
}

Ref<QNAnimationBase> FarmItem::addBuildingSite() {
    const auto data = QNFileCacheManager::getInstance()->getAnimData("farm/building.json", "farm/building.atlas");
    if (!data) return nullptr;
    auto site = addChild(QNAnimationBase::createWithData(data), 5, 2);
    site->setPosition({getCellInfo().w * 75.0F, 0});
    site->setAction("anim", true);
    return site;
}

void FarmItem::selecthighLight() {
    setHighLight(true);
    setColor({200, 200, 200});
}

void FarmItem::highLight() {
    setHighLight(true);
    setColor({255, 150, 150});
}

void FarmItem::unHighLight() {
    setHighLight(false);
    setColor({255, 255, 255});
}

// The cell's pos and the tag stay as they were, which lets revertPos restore the item after a
// drag.
void FarmItem::move(Point point) {
    setPosition(point);
    setZOrder(kDraggedDepth);
}

void FarmItem::bounce() {
    // A mirrored item has a negative scale across; passing the current value on keeps it mirrored
    // while only the height changes.
    const float scaleX = getScaleX();
    runAction(act::sequence(act::scaleTo(kBounceSeconds, scaleX, 0.9F), act::scaleTo(kBounceSeconds, scaleX, 1.1F),
                            act::scaleTo(kBounceSeconds, scaleX, 1)));
}

void FarmItem::setRotation() {
    setScaleX(-getScaleX());
    getCellInfo().rotation = getScaleX() == -1;
}

void FarmItem::updatePos(Point point, int pos) {
    setPosition(point);
    const int base = getCellInfo().type == FarmMetaType::Cloud ? kCloudDepthBase : kDepthBase;
    // A lower y gives a higher depth, so items further down the grid cover those behind them. h /
    // 2 is whole-number division: h 3 at y 300 gives 1920 - (100 + 300) + 3 = 1523.
    setZOrder(static_cast<int>(base - ((getCellInfo().h / 2) * 100 + point.y) + getCellInfo().h));
    setTag(pos + kTagBase);
    getCellInfo().pos = pos;
}

}  // namespace tovin
