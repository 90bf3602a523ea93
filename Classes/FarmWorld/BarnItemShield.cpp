// A barn's looks that come and go: the shield over it while one runs, and the burst of the level it reached.
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/FreezeEffect.h"
#include "FarmWorld/LevelUpBurst.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kShieldDepth = 2003;
// Above the fence in front of the yard, which would hide most of it.
constexpr int kBurstDepth = 2004;

}  // namespace

// The shield is a workshop's product laid on the barn; it goes of itself when its time is up.
void BarnItem::refesh() {
    if (shieldAnim_) shieldAnim_->removeFromParent();
    shieldAnim_ = nullptr;
    const auto& barn = getBarn();
    const std::int64_t now = QNSettingFarm::getInstance()->timenow();
    if (barn.protectionMetaId <= 0 || now >= barn.protectionTime) return;
    const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(barn.protectionMetaId);
    // A package that is not here yet is fetched, and its arrival draws the shield.
    if (!recipe || !freeze_effect::isReady(*recipe)) return;
    const std::string stem = farmFolder() + recipe->getImage();
    shieldAnim_ = QNAnimationBase::createWithFile(stem + ".json", stem + ".atlas");
    if (!shieldAnim_) return;
    shieldAnim_->setPosition({barn.w * 75.0F, barn.h * 50.0F});
    shieldAnim_->setAction("stand", true);
    addChild(shieldAnim_, kShieldDepth);
    shieldAnim_->runAction(act::sequence(act::delay(static_cast<float>(barn.protectionTime - now)), act::call([this] {
                                             if (shieldAnim_) shieldAnim_->removeFromParent();
                                             shieldAnim_ = nullptr;
                                         })));
}

bool BarnItem::isShieldPackage(const MessageDownload& download) const {
    return download.type == FarmMetaType::Shield && download.id == getBarn().protectionMetaId;
}

// The server's report of the next level marks the cell; a barn in sight then bursts and wears its new looks.
void BarnItem::waitForNextLevel(float /*dt*/) {
    auto& info = getCell();
    if (!info.metaChanged) return;
    info.metaChanged = 0;
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (!isVisible()) return;
    if (!levelUp_) levelUp_ = level_up::add(*this, kBurstDepth);
    level_up::burst(*levelUp_);
    initItem();
}

}  // namespace tovin
