// The tools and goods that the option bar drags over the farm: seeds that sow a field, the sickle that reaps it, the
// hammer, shovel and axe that clear stones, ponds and trees, and the commands of a picked-up object.
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/ActionItem.h"
#include "FarmWorld/AnimItem.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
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

// What clears each kind of obstacle.
struct Clearing {
    int tool;
    int obstacle;
    const char* sound;
    const char* lacking;
};

constexpr Clearing kClearings[] = {
    {ItemObjectType::Hammer, FarmMetaType::Stone, "farm/sound/mp3/removestone.mp3", "nothammer"},
    {ItemObjectType::Shovel, FarmMetaType::Water, "farm/sound/mp3/removewater.mp3", "notshovel"},
    {ItemObjectType::Axe, FarmMetaType::Tree, "farm/sound/mp3/removetree.mp3", "notaxe"},
};

const Clearing* clearingBy(int tool) {
    const auto found = std::ranges::find(kClearings, tool, &Clearing::tool);
    return found == std::end(kClearings) ? nullptr : &*found;
}

// The option bar's buttons that act on the object the bar was opened for, wherever the button lies.
bool isCommand(int type) {
    using namespace ItemObjectType;
    return type == Rotate || type == PutBack || type == OpenPanel || type == StationDefender ||
           type == RemoveDefender || type == RemoveItem;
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
    if (icon.type == ItemObjectType::ExpandLand) {
        farm().expandFarmSize(icon.metaId);
        return 1;
    }
    if (isCommand(icon.type)) return selected_ ? command(selected_, icon, touch) : 0;
    const auto target = getTouchInItem(touch);
    // A tool begins on the object it was offered for, and then works on all that the finger passes over.
    if (!target || (target != selected_ && !toolUsed_)) return 0;
    auto* plot = target->getCellInfo().type == FarmMetaType::Plot ? static_cast<DirtItem*>(target.get()) : nullptr;
    int used = 0;
    switch (icon.type) {
        case ItemObjectType::Seed: used = plot ? sow(*plot, icon, touch) : 0; break;
        case ItemObjectType::Sickle: used = plot ? reap(*plot) : 0; break;
        case ItemObjectType::Hammer:
        case ItemObjectType::Shovel:
        case ItemObjectType::Axe: used = clear(target, icon, touch); break;
        case ItemObjectType::Crop:
        case ItemObjectType::Dumbbell: {
            auto* barn = dynamic_cast<BarnItem*>(target.get());
            used = barn ? tendHorses(*barn, icon, touch) : 0;
            break;
        }
        default: break;
    }
    if (used > 0) toolUsed_ = true;
    return used;
}

// A crop feeds every horse under the finger that has finished its last meal and is not asleep or training; the
// training bar works a horse that is still digesting. Each horse takes one of the icon's units.
int FarmMatrix::tendHorses(BarnItem& barn, const QNItemObject& icon, const Touch& touch) {
    if (!barn.getSelectCell()) return 0;
    const bool feeding = icon.type == ItemObjectType::Crop;
    const auto crop = feeding ? farm().getHarvestMeta(icon.metaId) : nullptr;
    const auto tool = feeding ? nullptr : farm().getConsumableItemMeta(icon.metaId);
    if (feeding ? !crop : !tool) return 0;
    const int now = low32(QNSettingFarm::getInstance()->timenow());
    const bool own = isOwnFarm();
    int tended = 0;
    for (const auto& horse : barn.getHorsesInTouch(toGrid(touch))) {
        const bool digesting = now < horse->digest;
        if (digesting != !feeding || now < horse->finishSleepTime || now < horse->finishTrainTime) continue;
        if (icon.count - tended < 1) {
            if (!farmUI_) break;
            if (feeding) {
                farmUI_->showToast(ui::text("notvegetables"));
            } else {
                farmUI_->notConsum(ui::text("notdumbbel"), icon.type);
            }
            break;
        }
        int exp = 0;
        if (feeding) {
            horse->lasteatingTime = now;
            horse->digest = now + low32(crop->getEatenTime());
            exp = low32(crop->getEatenExp());
            if (own) farm().feedFarmHorse(horse->id, icon.metaId, icon.type);
            if (!own) farm().feedFriendFarmHorse(userId_, horse->id, icon.metaId, icon.type);
            QNSetting::getInstance()->playEffect("farm/sound/mp3/horse_eat.mp3");
        } else {
            horse->lastTrainTime = now;
            horse->finishTrainTime = now + low32(tool->getConsumedTime());
            exp = low32(tool->getConsumedExp());
            if (own) farm().trainFarmHorse(horse->id, icon.metaId, icon.type);
            if (!own) farm().trainFriendFarmHorse(userId_, horse->id, icon.metaId, icon.type);
        }
        flyIcon(icon, touch);
        const Point at = toGrid(touch);
        addChild(ActionItem::create({ItemObjectType::Experience, exp, 0}, at.x, at.y, exp));
        ++tended;
    }
    if (tended > 0) barn.updateHorse();
    return tended;
}

void FarmMatrix::flyIcon(const QNItemObject& icon, const Touch& touch) {
    const Point at = toGrid(touch);
    addChild(ActionItem::create(icon, at.x, at.y, 0));
}

// A tool clears only the obstacle it is made for, and only on the farm's own ground, not on a land still locked.
int FarmMatrix::clear(const Ref<FarmItem>& target, const QNItemObject& icon, const Touch& touch) {
    const auto* clearing = clearingBy(icon.type);
    auto& cell = target->getCellInfo();
    if (!clearing || cell.type != clearing->obstacle || !isOwnFarm()) return 0;
    if (!farm_grid::contains(cell.pos) || layout_->matrix[cell.pos] > 2999) return 0;
    if (icon.count < 1) {
        if (farmUI_) farmUI_->notConsum(ui::text(clearing->lacking), icon.type);
        return 0;
    }
    farm().consumeFarmConsumableItem(icon.metaId, icon.type, 1);
    QNSetting::getInstance()->playEffect(clearing->sound);
    takeOff(target);
    static_cast<AnimItem*>(target.get())->remove();
    sendjson();
    flyIcon(icon, touch);
    resetSelectItem();
    return 1;
}

// Leaves the grid's list, the matrix and the layout at once; the drawing may still go on falling.
void FarmMatrix::takeOff(const Ref<FarmItem>& item) {
    clearFootprint(*item);
    std::erase(items_, item);
    layout_->removeitem(item->getCellInfo());
}

// The commands of the option bar that act on the selected object as a whole.
int FarmMatrix::command(const Ref<FarmItem>& target, const QNItemObject& icon, const Touch& touch) {
    auto& cell = target->getCellInfo();
    const bool barn = cell.type == FarmMetaType::Barn;
    auto* guard = dynamic_cast<DefenderBase*>(target.get());
    switch (icon.type) {
        case ItemObjectType::Rotate:
            target->setRotation();
            sendjson();
            return 1;
        case ItemObjectType::PutBack: return putBack(target, touch);
        case ItemObjectType::OpenPanel:
            if (!barn && !guard) return 0;
            if (farmUI_) farmUI_->showBarn(cell);
            return 1;
        case ItemObjectType::StationDefender:
            if (!guard) return 0;
            if (farmUI_) farmUI_->showAddDefender(cell);
            return 1;
        case ItemObjectType::RemoveDefender:
            if (!guard) return 0;
            guard->removeDefen();
            return 1;
        case ItemObjectType::RemoveItem:
            if (farmUI_) farmUI_->removeItem(cell.id);
            return 1;
        default: return 0;
    }
}

// A decoration goes back into the storehouse; anything else stays where it is.
int FarmMatrix::putBack(const Ref<FarmItem>& target, const Touch& touch) {
    const auto& cell = target->getCellInfo();
    if (!FarmMetaType::isDecoration(cell.type)) {
        sendjson();
        return 1;
    }
    const int itemId = cell.id;
    const int type = cell.type;
    const std::string picture = cell.image;
    takeOff(target);
    if (auto* anim = dynamic_cast<AnimItem*>(target.get())) anim->remove();
    if (auto* still = dynamic_cast<DecoImage*>(target.get())) still->remove();
    farm().updateFarmItemPosition(itemId, -1, 0, 0);
    if (farmUI_) farmUI_->showAnimItemToShop(touch.getLocation().x, touch.getLocation().y, 1, picture, type);
    resetSelectItem();
    return 1;
}

int FarmMatrix::sow(DirtItem& plot, const QNItemObject& icon, const Touch& touch) {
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
    flyIcon(icon, touch);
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
            if (layout_->invent) farmUI_->showInvent(*layout_->invent);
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
