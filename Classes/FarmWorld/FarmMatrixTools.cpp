// The tools and goods that the option bar drags over the farm: seeds that sow a field, and the sickle that reaps it.
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/FarmMatrix.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

}  // namespace

void FarmMatrix::onStartSelect() {
    toolUsed_ = false;
}

void FarmMatrix::onStopSelect() {
    toolUsed_ = false;
}

int FarmMatrix::onTouchItem(const QNItemObject& icon, Touch& touch) {
    if (farmUI_) farmUI_->hideControlStatus();
    const auto target = getTouchInItem(touch);
    // A tool begins on the object it was offered for, and then works on all that the finger passes over.
    if (!target || (target != selected_ && !toolUsed_)) return 0;
    auto* plot = target->getCell().type == FarmMetaType::Plot ? static_cast<DirtItem*>(target.get()) : nullptr;
    int used = 0;
    switch (icon.type) {
        case ItemObjectType::Seed: used = plot ? sow(*plot, icon) : 0; break;
        case ItemObjectType::Sickle: used = plot ? reap(*plot) : 0; break;
        default: break;
    }
    if (used > 0) toolUsed_ = true;
    return used;
}

int FarmMatrix::sow(DirtItem& plot, const QNItemObject& icon) {
    auto& dirt = plot.getDirt();
    if (dirt.seedMetaId > 0 || dirt.dirtId <= 0) return 0;
    const auto seed = farm().getSeedMeta(icon.metaId);
    if (icon.count < 1 || !seed) {
        if (farmUI_) farmUI_->notVege(ui::text("notseed"), icon.metaId);
        return 0;
    }
    const int now = low32(QNSettingFarm::getInstance()->timenow());
    dirt.seedTime = now;
    dirt.growTime = low32(seed->getGrowTime());
    dirt.illtime = now + dirt.growTime + low32(seed->getIllTime());
    dirt.seedMetaId = icon.metaId;
    dirt.seedharvestNum = dirt.harvestNum = seed->getHarvestNum();
    dirt.showCrop();
    plot.sowing();
    farm().plantSeedOnDirt(icon.metaId, FarmMetaType::Seed, dirt.dirtId);
    QNSetting::getInstance()->playEffect("farm/sound/mp3/crops_seeding.mp3");
    return 1;
}

int FarmMatrix::reap(DirtItem& plot) {
    auto& dirt = plot.getDirt();
    const bool ripe =
        QNSettingFarm::getInstance()->timenow() >= static_cast<std::int64_t>(dirt.seedTime) + dirt.growTime;
    if (dirt.seedMetaId <= 0 || !ripe) return 0;
    const auto storage = farm().getFarmInvent(QNFarmManager::myUserId());
    const int held = farm().getCurrentCapacityInvent(QNFarmManager::myUserId());
    if (storage && storage->getCapacity() < held + dirt.harvestNum) {
        if (farmUI_) {
            farmUI_->showToast(ui::text("inventoryfull"));
            farmUI_->showInvent(dirt);
        }
        return 0;
    }
    if (userId_ == QNFarmManager::myUserId()) {
        farm().harvestSeedOnDirt(dirt.dirtId);
    } else {
        farm().harvestSeedOnFriendDirt(userId_, dirt.dirtId);
    }
    plot.harvest();
    QNSetting::getInstance()->playEffect("farm/sound/mp3/sickle_begin_cutting.mp3");
    return 1;
}

}  // namespace tovin
