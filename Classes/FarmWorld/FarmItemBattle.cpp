// What a farm item does in a battle: where attackers aim at it, and the fire and smoke once it is hit.
#include "Engine/Graphics/ParticleSystem.h"
#include "FarmWorld/FarmItem.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kEffectDepth = 10000;

Ref<ParticleSystem> particles(const Node& item, const std::string& plist) {
    auto system = makeRef<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData(plist));
    const Size size = item.getContentSize();
    system->setPosition({size.width / 2, size.height / 2});
    return system;
}

}  // namespace

Point FarmItem::getPosBattle() const {
    const Point at = getPosition();
    // The division drops the half: an item of h 3 is aimed at 100 above its position, one of h 1
    // at the position itself.
    return {at.x, at.y + static_cast<float>(getCellInfo().h / 2 * 100)};
}

void FarmItem::showSmoke() {
    if (effect_) return;
    auto smoke = particles(*this, "farm/partical/mis.plist");
    if (getCellInfo().w > 1) smoke->setScale(static_cast<float>(getCellInfo().w - 1));
    effect_ = addChild(smoke, kEffectDepth);
}

// The fire is only prepared here, stopped and hidden; callShowSmoke lights it once HP is missing.
// With a fire or smoke already there, the call does nothing.
void FarmItem::showfire() {
    if (effect_ || fire_) return;
    auto fire = particles(*this, "farm/partical/fire.plist");
    // w 3 doubles the fire; w 1 and 2 keep its size, since w - 1 would scale a one-wide item's
    // fire to 0.
    if (getCellInfo().w > 1) fire->setScale(static_cast<float>(getCellInfo().w - 1));
    fire->stopSystem();
    fire->setVisible(false);
    fire_ = addChild(fire, kEffectDepth);
    schedule("callShowSmoke", 1, [this](float) { callShowSmoke(); });
}

void FarmItem::callShowSmoke() {
    auto* fire = dynamic_cast<ParticleSystem*>(fire_.get());
    if (!fire) return unschedule("callShowSmoke");
    const auto& cell = getCellInfo();
    if (cell.hp < 1) {
        fire_->removeFromParent();
        fire_ = nullptr;
        showSmoke();
        unschedule("callShowSmoke");
        // The local pointer belongs to the fire just let go, so the tick must not go on to use it.
        return;
    }
    // Without the visibility test the fire would start afresh each second.
    if (cell.hp < cell.maxHp && !fire->isVisible()) {
        fire->setVisible(true);
        fire->resetSystem();
    }
}

}  // namespace tovin
