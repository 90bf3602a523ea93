// What a building shows of its upgrade: a building site over it while the upgrade runs, and the sparks it gives off
// when it reaches its next level. The sparks wait, stopped and hidden, on the middle of its footprint, just above its
// picture or at the given depth among its parts, until the level comes.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "FarmWorld/FarmItem.h"
#include "Support/QNFileCacheManager.h"

namespace tovin::level_up {

// The site stands on the middle of the building's front edge; null when its files cannot be read.
inline Ref<QNAnimationBase> addSite(FarmItem& building) {
    const auto data = QNFileCacheManager::getInstance()->getAnimData("farm/building.json", "farm/building.atlas");
    if (!data) return nullptr;
    auto site = building.addChild(QNAnimationBase::createWithData(data), 5, 2);
    site->setPosition({building.getCell().w * 75.0F, 0});
    site->setAction("anim", true);
    return site;
}

inline Ref<ParticleSystem> add(FarmItem& building, int depth = 1) {
    const auto& cell = building.getCell();
    auto sparks = makeRef<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData("farm/partical/lvlup.plist"));
    sparks->setPosition({cell.w * 75.0F, cell.h * 50.0F});
    sparks->stopSystem();
    sparks->setVisible(false);
    return building.addChild(sparks, depth);
}

inline void burst(ParticleSystem& sparks) {
    sparks.setVisible(true);
    sparks.resetSystem();
}

}  // namespace tovin::level_up
