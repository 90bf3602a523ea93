// The sparks a building gives off when it reaches its next level. They wait, stopped and hidden, on the middle of its
// footprint, just above its picture, or at the given depth among its parts, until the level comes.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "FarmWorld/FarmItem.h"
#include "Support/QNFileCacheManager.h"

namespace tovin::level_up {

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
