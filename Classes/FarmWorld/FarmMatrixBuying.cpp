// What the grid does with an object bought in the shop: it stands under the finger, follows it, and is bought where
// the finger lets it go, if it fits there. Until the server answers it is new; a refusal takes it away again.
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/AnimItem.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "Network/Farm/Model/QNFarmHorseMeta.h"
#include "Network/Farm/Model/QNFarmItemMeta.h"
#include "Network/Farm/QNFarmManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The z given to a bought foal's cell, which it has while it is being dragged.
constexpr int kFoalRise = 50;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Fills what the kinds have in common. The building values, level among them, come only from a
// QNFarmItemMeta; for other metas they stay untouched, which is why the foal sets its own level.
void fillFromMeta(QNCell& cell, const QNFarmMeta& meta) {
    cell.type = meta.getMetaType();
    cell.metaid = meta.getMetaId();
    cell.takeNameAndPicture(meta);
    if (const auto* build = dynamic_cast<const QNFarmItemMeta*>(&meta)) {
        cell.takeBuild(*build);
        cell.totalUpgrade = static_cast<int>(build->getUpgradeTime());
        cell.upgradeMetaId = build->getUpgradeMetaId();
        cell.upgradeCost = build->getUpgradeCost();
        cell.level = build->getLevel();
    }
}

// Gives 0 for a meta that is not a QNFarmItemMeta, and dropBoughtHorse then treats such a barn as
// full.
int capacityOf(const QNFarmMeta& meta) {
    const auto* build = dynamic_cast<const QNFarmItemMeta*>(&meta);
    return build ? build->getCapacity() : 0;
}

}  // namespace

// The drawn item for a bought object and the layout's list that keeps it; none for a kind the grid cannot place.
Ref<FarmItem> FarmMatrix::makeBoughtItem(const QNFarmMeta& meta, int pos) {
    // Makes the cell, fills it and, except for a foal, adds it to the layout's list at once,
    // before anything is bought. Giving up the purchase therefore has to go through forgetBought,
    // which takes it out again. A foal joins no list because it will belong to a barn.
    auto& layout = *layout_;
    // Takes any cell type and hands the same reference back with its own type, so each case can
    // still set the fields of its kind.
    const auto made = [&](auto cell) {
        fillFromMeta(*cell, meta);
        cell->pos = pos;
        return cell;
    };
    switch (meta.getMetaType()) {
        case FarmMetaType::Horse: {
            auto cell = made(makeRef<QNHorseBaby>());
            if (const auto* foal = dynamic_cast<const QNFarmHorseMeta*>(&meta)) {
                cell->exp = low32(foal->getExpAtBuy());
                cell->fullEXP = low32(foal->getFullExp());
            }
            cell->level = cell->w = cell->h = 1;
            cell->z = kFoalRise;
            cell->hp = 0;
            return makeRef<HorseBaby>(cell);
        }
        case FarmMetaType::AnimatedDecoration: {
            auto cell = made(makeRef<QNCell>());
            layout.items.push_back(cell);
            return AnimItem::create(cell);
        }
        case FarmMetaType::StillDecoration: {
            auto cell = made(makeRef<QNCell>());
            layout.items.push_back(cell);
            return DecoImage::create(cell);
        }
        case FarmMetaType::Barn: {
            auto cell = made(makeRef<QNBarn>());
            cell->capacity = capacityOf(meta);
            layout.barns.push_back(cell);
            return makeRef<BarnItem>(cell);
        }
        case FarmMetaType::Workshop: {
            auto cell = made(makeRef<QNWeasponHouse>());
            cell->slotExpand = 1;
            layout.workshops.push_back(cell);
            return makeRef<WeasponHouseItem>(cell);
        }
        case FarmMetaType::Defender: {
            auto cell = made(makeRef<QNDefender>());
            layout.defenders.push_back(cell);
            return DefenderBase::create(cell, this);
        }
        case FarmMetaType::Plot: {
            auto cell = made(makeRef<QNDirt>());
            layout.lands.push_back(cell);
            return makeRef<DirtItem>(cell);
        }
        default: return nullptr;
    }
}

// Begins a purchase: the item is drawn and selected here, and the request goes out only when
// dropBoughtItem or dropBoughtHorse is called at the end of the drag.
void FarmMatrix::onBuyItem(const QNFarmMeta& meta, Touch& touch) {
    QNLog::writeLog("onbuy");
    if (!isOwnFarm() || attacker_) return;
    auto item = makeBoughtItem(meta, getPosFormXY(toGrid(touch)));
    if (!item) return;
    // The old selection is put back in order before selected_ is overwritten, as it could not be
    // reached afterwards.
    if (selected_ && selected_ != item) resetSelectItem();
    // The mark stays until the purchase is settled; buyItemSuccess uses it to find the item again.
    item->setNew(true);
    addItem(item);
    selected_ = item;
    placing_ = true;
    touchStart_ = touch.getLocation();
}

// A foal let go over a barn with room moves in, and is bought; anywhere else it goes back to the shop.
void FarmMatrix::dropBoughtHorse(const Touch& touch) {
    // Holds its own reference, because the foal leaves the grid before its cell is copied further
    // down.
    const Ref<FarmItem> dragged = selected_;
    auto* barn = dynamic_cast<BarnItem*>(getTouchInItem(touch).get());
    removeItem(dragged);
    // A barn of capacity 4 with four horses is full, and so is treated like no barn at all.
    if (!barn || static_cast<int>(barn->getBarn().horses.size()) >= barn->getBarn().capacity) {
        if (farmUI_) farmUI_->showShop();
        return;
    }
    // The barn gets a copy of the dragged cell. The cast relies on dropBoughtItem sending only the
    // Horse kind here, whose cell is made as a QNHorseBaby.
    auto horse = makeRef<QNHorseBaby>(static_cast<QNHorseBaby&>(dragged->getCellInfo()));
    horse->barnId = barn->getCellInfo().id;
    // The slot goes out with the purchase and comes back in buyHorseSuccess, where it identifies
    // the foal that has no id yet.
    const int slot = barn->addHorse(horse);
    farm().buyFarmHorse(horse->metaid, horse->type, barn->getCellInfo().id, slot);
}

// The bought object is let go: bought where it fits, else taken away and the shop opened again.
void FarmMatrix::dropBoughtItem(const Touch& touch) {
    if (selected_->getCellInfo().type == FarmMetaType::Horse) return dropBoughtHorse(touch);
    const Ref<FarmItem> item = selected_;
    auto& cell = item->getCellInfo();
    item->unHighLight();
    // The footprint comes off before the place is tested, so the object's own cells do not count
    // against it.
    clearFootprint(*item);
    const int index = getPosFormXY(toGrid(touch));
    if (!checkPosAvaible(index, cell, true)) {
        forgetBought(item);
        if (farmUI_) farmUI_->showShop();
        return;
    }
    // The cell takes its new position before the footprint is marked and the drawing is moved. The
    // same position is sent with the purchase and used by buyItemSuccess to find the item.
    cell.pos = index;
    markFootprint(*item);
    item->updatePos(getXYFormPos(cell.pos, &cell), cell.pos);
    // A decoration of the kind that waits in the storehouse comes out of it rather than being bought again.
    if (FarmMetaType::isDecoration(cell.type)) {
        if (const auto stored = farm().getDecoHide(userId_, cell.metaid)) {
            // The stored decoration already has an id, so the item takes it and stops being new at
            // once; only its position is sent, and no purchase follows.
            cell.id = low32(stored->getItemID());
            item->setNew(false);
            stored->setPosX(cell.pos);
            farm().updateFarmItemPosition(stored->getItemID(), cell.pos, 0, 0);
            return;
        }
    }
    farm().buyFarmItem(cell.metaid, cell.type, cell.pos, 0, 0);
    if (auto* workshop = dynamic_cast<WeasponHouseItem*>(item.get())) workshop->showtuto();
}

// Undoes makeBoughtItem, both for a place that does not fit and for a refusal. The cell is
// compared by identity because it has no id from the server yet, and the reference keeps it alive
// after the item is removed.
void FarmMatrix::forgetBought(const Ref<FarmItem>& item) {
    const Ref<QNCell> cell = item->getCellRef();
    removeItem(item);
    std::erase(layout_->items, cell);
    std::erase_if(layout_->barns, [&](const Ref<QNBarn>& barn) { return barn.get() == cell.get(); });
    std::erase_if(layout_->lands, [&](const Ref<QNDirt>& land) { return land.get() == cell.get(); });
    std::erase_if(layout_->defenders, [&](const Ref<QNDefender>& guard) { return guard.get() == cell.get(); });
    std::erase_if(layout_->workshops, [&](const Ref<QNWeasponHouse>& shop) { return shop.get() == cell.get(); });
}

// Settles a foal's purchase by barn and slot. Returns its barn's place on the screen, or (-1, -1)
// if the barn or foal is not found or the purchase was refused, in which case the foal leaves the
// barn again.
Point FarmMatrix::buyHorseSuccess(bool ok, const QNFarmHorse* horse, int slot, std::int64_t barnId) {
    for (const auto& item : items_) {
        auto* barn = dynamic_cast<BarnItem*>(item.get());
        if (!barn || barn->getCellInfo().id != low32(barnId)) continue;
        const auto bought = barn->getHorse(slot);
        if (!bought) return {-1, -1};
        if (!ok || !horse) {
            barn->removeHorse(bought);
            return {-1, -1};
        }
        bought->id = bought->horseId = low32(horse->getHorseId());
        layout_->updateHorse(*horse);
        barn->updateHorse();
        return getPosUI(*barn, 0);
    }
    return {-1, -1};
}

// Settles any other purchase. New items have no id to match, so the mark and the position together
// find the right one.
Point FarmMatrix::buyItemSuccess(bool ok, const QNFarmItem* item, int pos) {
    const auto drawn = std::ranges::find_if(
        items_, [&](const Ref<FarmItem>& each) { return each->isNew() && each->getCellInfo().pos == pos; });
    if (drawn == items_.end()) return {-1, -1};
    // Copied out of the list because forgetBought removes the item from items_, after which the
    // iterator could no longer be used.
    const Ref<FarmItem> bought = *drawn;
    if (!ok || !item) {
        forgetBought(bought);
        return {-1, -1};
    }
    bought->setNew(false);
    bought->getCellInfo().id = low32(item->getItemID());
    layout_->updateItem(*item);
    return getPosUI(*bought, 0);
}

}  // namespace tovin
