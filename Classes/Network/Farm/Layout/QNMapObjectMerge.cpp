// Merges the server's lists of items, plots, horses and weapons into a layout.
#include "Network/Farm/Layout/QNMapObject.h"
#include "Network/Farm/QNFarmManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// The depth of every horse cell, since horses do not go through takeBuild.
constexpr int kFoalDepth = 50;

const QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Copies an item into its cell, new or known. The type of the catalogue wins over the item's.
// Without a catalogue entry the cell keeps the size, level, name and picture it had.
void fill(QNCell& cell, const QNFarmItem& item) {
    cell.id = low32(item.getItemID());
    cell.metaid = item.getMetaId();
    cell.type = item.getMetaType();
    cell.lastUpgrade = low32(item.getUpgradeTime());
    if (const auto meta = farm().getItemMeta(item.getMetaId())) {
        cell.type = meta->getMetaType();
        cell.totalUpgrade = low32(meta->getUpgradeTime());
        cell.upgradeMetaId = meta->getUpgradeMetaId();
        if (item.getMetaType() != FarmMetaType::House) cell.upgradeCost = meta->getUpgradeCost();
        cell.level = meta->getMetaLevel();
        cell.takeNameAndPicture(*meta);
        cell.takeBuild(*meta);
    }
    // This must follow takeBuild, which sets the `w` and `h` that are tested here. An item that
    // does not fit, such as one in the inventory with a negative position, ends up at kNowhere.
    cell.pos = farm_grid::fits(item.getPosX(), cell.w, cell.h) ? item.getPosX() : farm_grid::kNowhere;
}

// The building that is there already shows an upgrade when its meta id has changed.
template <class Cell>
Cell& merge(Ref<Cell>& cell, const QNFarmItem& item) {
    const int type = item.getMetaType();
    const bool showsUpgrade =
        !FarmMetaType::isDecoration(type) && type != FarmMetaType::Plot && type != FarmMetaType::Market;
    // A cell that is created here gets no upgrade mark, since there is no earlier state to compare
    // with.
    if (!cell) {
        cell = makeRef<Cell>();
    } else if (showsUpgrade && cell->metaid != item.getMetaId()) {
        // The comparison has to come before fill, which overwrites `metaid`. A barn with metaid 41
        // that receives 42 is marked, and then takes 42. Another update with 42 leaves the mark
        // set, as fill does not touch it.
        cell->metaChanged = 1;
    }
    fill(*cell, item);
    return *cell;
}

// Finds the cell by the low 32 bits of the item's id, as that is all a cell stores. For an unknown
// item an empty slot is appended, and the other merge creates the cell right in that slot.
template <class Cell>
Cell& merge(List<Cell>& cells, const QNFarmItem& item) {
    auto known = findCell(cells, low32(item.getItemID()));
    return merge(known ? known : cells.emplace_back(), item);
}

// The old capacity stays when the catalogue does not know the item.
void takeCapacity(int& capacity, const QNFarmItem& item) {
    if (const auto meta = farm().getItemMeta(item.getMetaId())) capacity = meta->getCapacity();
}

void equip(QNBarn& barn, const QNFarmItem& item) {
    takeCapacity(barn.capacity, item);
    barn.protectionMetaId = item.getProtectionMetaId();
    // Without a protection the time is forced to 0, whatever the item carries.
    barn.protectionTime = item.getProtectionMetaId() > 0 ? item.getProtectionTime() : 0;
}

void equip(QNWeasponHouse& workshop, const QNFarmItem& item) {
    workshop.slotExpand = item.getSlotExpand();
    // The tasks are looked up with the full 64-bit id, not with the cell's shortened one.
    workshop.tasks = farm().getFarmProductionTasks(item.getItemID());
}

// Copies a horse into its cell. The times and the experience come from the horse itself; the full
// experience, type, name and picture come from the catalogue, and stay as they were if it has no
// entry. The position is not set here.
void fill(QNHorseBaby& cell, const QNFarmHorse& horse) {
    cell.id = cell.horseId = low32(horse.getHorseId());
    cell.lasteatingTime = low32(horse.getLastEatTime());
    cell.digest = low32(horse.getnextEatTime());
    cell.lastTrainTime = low32(horse.getLastTrainingTime());
    cell.finishTrainTime = low32(horse.getnextTrainingTime());
    cell.lastSleepTime = low32(horse.getLastSleepTime());
    cell.finishSleepTime = low32(horse.getnextSleepTime());
    cell.exp = low32(horse.getExp());
    cell.helpers = horse.getHelperList();
    cell.level = cell.w = cell.h = 1;
    cell.z = kFoalDepth;
    cell.hp = cell.maxHp = 0;
    if (const auto meta = farm().getHorseMeta(horse.getMetaId())) {
        cell.fullEXP = low32(meta->getFullExp());
        cell.metaid = meta->getMetaId();
        cell.type = meta->getMetaType();
        cell.takeNameAndPicture(*meta);
    }
}

// A weapon reuses the upgrade timer: `lastUpgrade` is the time of use and `totalUpgrade` the
// duration of the effect. `level` holds the range, except for a cloud, whose level is left alone.
void fill(QNCell& cell, const QNFarmItemProductUsage& usage) {
    cell.id = usage.getUserId();
    cell.metaid = usage.getMetaId();
    cell.type = usage.getMetaType();
    cell.lastUpgrade = low32(usage.getTime());
    cell.pos = usage.getPos();
    cell.w = cell.h = cell.z = 1;
    if (const auto recipe = farm().getItemRecipeMeta(usage.getMetaId())) {
        cell.totalUpgrade = recipe->getEffectTime();
        cell.image = recipe->getImage();
        cell.hp = cell.maxHp = recipe->getHP();
        if (cell.type != FarmMetaType::Cloud) cell.level = recipe->getRange();
    }
}

void dropHorsesNotIn(const List<QNFarmHorse>& listed, QNBarn& barn) {
    std::erase_if(barn.horses, [&](const Ref<QNHorseBaby>& cell) {
        const bool gone =
            std::ranges::none_of(listed, [&](const auto& horse) { return low32(horse->getHorseId()) == cell->id; });
        if (gone) QNLog::writeLog("removeHorse %d XXXXXXXXXXXXXXX", cell->id);
        return gone;
    });
}

}  // namespace

// Sends an item to the list or the single building of its type, creating the cell when needed.
// Types without a case are ignored, among them trees, stones and water, which come from the layout
// document.
void QNMapObject::updateItem(const QNFarmItem& item) {
    switch (item.getMetaType()) {
        case FarmMetaType::AnimatedDecoration:
        case FarmMetaType::StillDecoration: merge(items, item); break;
        case FarmMetaType::Plot: merge(lands, item); break;
        case FarmMetaType::House: merge(house, item); break;
        case FarmMetaType::Storage: merge(invent, item); break;
        case FarmMetaType::Market: merge(market, item); break;
        case FarmMetaType::Barn: equip(merge(barns, item), item); break;
        case FarmMetaType::Workshop: equip(merge(workshops, item), item); break;
        case FarmMetaType::Defender: takeCapacity(merge(defenders, item).capacity, item); break;
        default: break;
    }
}

// Adds the crop to a plot that updateItem has already placed. A plot that is not in `lands` is
// skipped, so the items must be merged before the dirts.
void QNMapObject::updateDirt(const QNFarmDirt& dirt) {
    const auto cell = findCell(lands, low32(dirt.getLandId()));
    if (!cell) return;
    cell->dirtId = low32(dirt.getDirtId());
    cell->seedharvestNum = dirt.getOriginalHarvestNum();
    cell->seedMetaId = dirt.getSeedMetaId();
    cell->seedTime = low32(dirt.getSeedTime());
    // The difference is taken in a wider type and then clamped to int, so extreme times cannot
    // overflow. A seed time of 1000 and a full time of 4600 give 3600.
    cell->growTime = saturated<int>(WideInt{dirt.getSeedFullTime()} - dirt.getSeedTime());
    cell->harvestNum = dirt.getHarvestNum();
    cell->helperId = dirt.getHelperID();
    // Only a planted plot has an illness time and a crop to show.
    if (cell->seedMetaId > 0) {
        cell->illtime = low32(farm().getSeedIllTime(dirt.getUserId(), dirt.getDirtId()));
        cell->skipPrice = 0;
        cell->showCrop();
    }
}

// The horse's barn must have been merged before, otherwise the horse is skipped. A horse new to
// that barn is appended to its list.
void QNMapObject::updateHorse(const QNFarmHorse& horse) {
    QNLog::writeLog("updateHorse XXXXXXXXXXXXXXX");
    const auto barn = findCell(barns, low32(horse.getBarnId()));
    if (!barn) return;
    const auto known = barn->getHorse(low32(horse.getHorseId()));
    fill(known ? *known : *barn->horses.emplace_back(makeRef<QNHorseBaby>()), horse);
}

Ref<QNCell> QNMapObject::updateProductUse(const QNFarmItemProductUsage& usage) {
    if (!FarmMetaType::isTrap(usage.getMetaType()) || !farm_grid::contains(usage.getPos())) return nullptr;
    // The id cannot tell weapons apart, as it is the farm owner's. Position and type do: a second
    // bomb on a cell refills the first one's cell, while ice on the same cell gets its own.
    const auto known = std::ranges::find_if(weapons, [&](const Ref<QNCell>& cell) {
        return cell->pos == usage.getPos() && cell->type == usage.getMetaType();
    });
    Ref<QNCell> cell = known != weapons.end() ? *known : weapons.emplace_back(makeRef<QNCell>());
    fill(*cell, usage);
    return cell;
}

// Both lists must be complete, because whatever is missing from them is dropped: an empty item
// list removes every decoration, plot and barn.
void QNMapObject::checkAndRemoveItems(const List<QNFarmItem>& serverItems, const List<QNFarmHorse>& serverHorses) {
    const auto isGone = [&](const auto& cell) {
        return std::ranges::none_of(serverItems, [&](const Ref<QNFarmItem>& item) {
            return low32(item->getItemID()) == cell->id && item->getMetaType() == cell->type;
        });
    };
    // Natural objects share this list but are not the server's items, so the type is tested first
    // to keep them.
    std::erase_if(items,
                  [&](const Ref<QNCell>& cell) { return FarmMetaType::isDecoration(cell->type) && isGone(cell); });
    std::erase_if(lands, isGone);
    std::erase_if(barns, [&](const Ref<QNBarn>& barn) {
        const bool gone = isGone(barn);
        if (gone) QNLog::writeLog("removebarn %d XXXXXXXXXXXXXXX", barn->id);
        return gone;
    });
    // Runs after the barns are thinned out, so only the remaining ones are searched.
    for (const auto& barn : barns) dropHorsesNotIn(serverHorses, *barn);
}

}  // namespace tovin
