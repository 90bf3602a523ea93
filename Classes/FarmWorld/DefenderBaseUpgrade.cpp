// A defender building's upgrade: a building site while it runs, then the sturdier building and its burst.
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/LevelUpBurst.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Support/QNSetting.h"

namespace tovin {

void DefenderBase::upgrade(const QNFarmItem& item) {
    getCell().lastUpgrade = low32(item.getUpgradeTime());
    upgrade();
}

void DefenderBase::upgrade() {
    if (!site_) site_ = level_up::addSite(*this);
    schedule("upgrade", 1, [this](float dt) { waitForNextLevel(dt); });
}

// The server's report of the next level marks the cell.
void DefenderBase::waitForNextLevel(float /*dt*/) {
    auto& info = getCell();
    if (!info.metaChanged) return;
    info.metaChanged = 0;
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (site_) site_->removeFromParent();
    site_ = nullptr;
    initItem();
    if (!levelUp_) levelUp_ = level_up::add(*this);
    level_up::burst(*levelUp_);
}

}  // namespace tovin
