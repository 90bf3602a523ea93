// The rows of the stable, what a tap on one asks of the server, and what the answers change.
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Subcommands.h"
#include "Shop/InventMini.h"
#include "Shop/KVItemGift.h"
#include "Shop/KVItemInvent.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;
// Lifts the gift card within its cell, which is as tall as a horse's.
constexpr float kGiftRise = 110;

template <class T>
bool isRow(const std::vector<T>& list, int row) {
    // std::ssize is signed, so a row of -1 compares as negative and an empty list accepts no row.
    return row >= 0 && row < std::ssize(list);
}

// The gift list is the market's, which a reply may have shortened.
Ref<HorseAsGift> giftAt(int row) {
    // Null for a row past the end; callers have to check.
    const auto& gifts = QNMarketManager::getInstance()->getHorseAsGiftList();
    return row >= 0 && row < std::ssize(gifts) ? gifts[row] : nullptr;
}

}  // namespace

// The tags are those given in addGrids. Gifts are counted straight from the market manager, while
// horses and backgrounds are counted from the key lists, which change only when they are read
// again.
int InventMini::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case 1: return static_cast<int>(horseKeys_.size());
        case 2: return static_cast<int>(QNMarketManager::getInstance()->getHorseAsGiftList().size());
        case 3: return static_cast<int>(backgroundKeys_.size());
        default: return 0;
    }
}

Size InventMini::cellSize(TableView& table, int /*index*/) {
    // Gift cards are narrower: 642 / 170 leaves three whole cards and part of a fourth on show.
    // The height equals the grid's, so there is a single row to scroll sideways.
    return {table.getTag() == 2 ? 170.0F : kCardWidth, 350};
}

// Cells are reused, so whatever a row shows has to be set again on each call. Gift cells hold a
// different card class from the others, and the tag decides which one is made and looked up.
Ref<TableViewCell> InventMini::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (table.getTag() == 2) {
        if (!cell) {
            cell = makeRef<TableViewCell>();
            cell->add(ui::make<KVItemGift>().anchor(0, 0).at(0, kGiftRise).tag(kItemTag));
        }
        // The list may have shrunk since the grid counted it, in which case there is no gift to
        // fill in.
        if (const auto gift = giftAt(index)) cell->getChildByTag<KVItemGift>(kItemTag)->setHorseItem(gift.get());
        return cell;
    }
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemInvent>().anchor(0, 0).at(7, 84).tag(kItemTag));
    }
    if (table.getTag() == 1) {
        fillHorseRow(*cell, index);
    } else {
        fillBackgroundRow(*cell, index);
    }
    return cell;
}

void InventMini::fillHorseRow(TableViewCell& cell, int row) {
    auto& item = *cell.getChildByTag<KVItemInvent>(kItemTag);
    const auto horse = QNHorseManager::getInstance()->getUserHorse(horseKeys_[row]);
    item.setAvaibleHorse(equippedCount_ < kTeamSize);
    item.setHorseItem(horse.get());
    // A key whose horse is gone has nothing to wait for, and the rest of the method needs the
    // horse.
    if (!horse) return item.hideWaiting();
    const bool requested = requestedEquip_[row];
    // Compares what the player asked for with what the horse's record says, and the row waits
    // while they differ. Index -1 with a request to equip waits, and so does index 2 with a
    // request to take off; index 2 with a request to equip agrees. Index 0 waits either way.
    const bool agrees = horse->equipIndex == -1 ? !requested : horse->equipIndex > 0 && requested;
    if (agrees) {
        item.hideWaiting();
    } else {
        item.showWaitng();
    }
    // Looked up by the horse's own id, not by the row's key. A null record marks the horse as not
    // for sale.
    const auto record = QNMarketManager::getInstance()->getHorseForSale(horse->horseId);
    item.setAvaibleSale(record != nullptr, record);
}

void InventMini::fillBackgroundRow(TableViewCell& cell, int row) {
    auto& item = *cell.getChildByTag<KVItemInvent>(kItemTag);
    const auto owned = QNItemManager::getInstance()->getUserItem(backgroundKeys_[row]);
    item.setItem(owned.get());
    // pendingBackground_ holds an item id, neither a key nor a row, so the mark stays with its
    // item when rows are reused.
    if (owned && owned->itemId == pendingBackground_) {
        item.showWaitng();
    } else {
        item.hideWaiting();
    }
}

void InventMini::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // Checked against the present size, since a tap can come from a cell whose row no longer
    // exists.
    if (index < 0 || index >= numberOfCells(table)) return;
    switch (table.getTag()) {
        case 1: return touchHorse(index);
        case 2: return touchGift(index);
        default: return equipDeco(index);
    }
}

// A tap toggles: a horse at index -1 is asked onto the team, any other is asked off it. Only the
// request is noted here; the horse's record changes with the server's answer, and until then the
// row waits.
void InventMini::touchHorse(int row) {
    ui::playButtonSound();
    selectedHorseRow_ = row;
    const auto horse = QNHorseManager::getInstance()->getUserHorse(horseKeys_[row]);
    if (!horse) return;
    if (horse->equipIndex == -1) {
        // A full team refuses another horse here, without a word.
        if (equippedCount_ >= kTeamSize) return;
        // Marked before the redraw below, which compares this flag with the horse's index to show
        // the wait.
        requestedEquip_[row] = true;
        sendRequest(GameHorseMessageFactory::equipHorseMessage(horse->horseId));
    } else {
        requestedEquip_[row] = false;
        sendRequest(GameHorseMessageFactory::unequipHorseMessage(horse->horseId));
    }
    // The answer to this redraws the horse rows with fresh sale records.
    sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage());
    redrawRows(*grids_[kHorseTab]);
}

// Works on rows of backgroundKeys_. With keys 9, 5 and 3, a tap on row 1 asks for 9 and 3 to be
// taken off, then toggles 5.
void InventMini::equipDeco(int row) {
    if (!isRow(backgroundKeys_, row)) return;
    ui::playButtonSound();
    selectedBackgroundRow_ = row;
    auto* items = QNItemManager::getInstance();
    // Only one board can be the player's, so every other is taken off.
    for (const int key : backgroundKeys_) {
        const auto owned = items->getUserItem(key);
        // Sent whether or not the item is equipped, and skipped for a key without a record.
        if (key == backgroundKeys_[row] || !owned) continue;
        sendRequest(GameItemMessageFactory::unequipItemMessage(owned->itemId));
    }
    if (const auto chosen = items->getUserItem(backgroundKeys_[row])) {
        // A tap on the board in use takes it off, which leaves the player with none equipped.
        const bool equipped = chosen->equipIndex > 0;
        sendRequest(equipped ? GameItemMessageFactory::unequipItemMessage(chosen->itemId)
                             : GameItemMessageFactory::equipItemMessage(chosen->itemId));
        // Set before the redraw, so that this row shows the wait until an item answer clears it.
        pendingBackground_ = chosen->itemId;
    }
    redrawRows(*grids_[kBackgroundTab]);
}

void InventMini::touchGift(int row) {
    ui::playButtonSound();
    const auto gift = giftAt(row);
    if (!gift) return;
    // The gift is opened first and both lists are asked for afterwards, as opening it may change
    // the gifts and the horses alike.
    sendRequest(QNMarketMessageFactory::openHorseAsGift(gift->horseId));
    sendRequest(QNMarketMessageFactory::listHorseAsGift());
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
}

// Answers that can change the number of rows reload their grid. Those that change only what a row
// shows redraw the rows in place, which keeps the scroll position.
void InventMini::onProcessReceive(const SceneEvent& event) {
    using enum HallSubcommand;
    if (event.is(MessageCommand::GameHall, MarketSubcommand::AvailableForSale)) {
        redrawRows(*grids_[kHorseTab]);
    } else if (event.is(MessageCommand::GameHall, MarketSubcommand::ListGifts)) {
        grids_[kGiftTab]->reloadData();
        // Set before showGiftNote, which shows nothing until the server has answered.
        giftsAnswered_ = true;
        showGiftNote();
        if (!QNMarketManager::getInstance()->getHorseAsGiftList().empty()) {
            // The list is asked for again after each opened gift, so a pulse may already be
            // running; a second one on top would fight it over the scale.
            giftIcon_->stopAllActions();
            giftIcon_->runAction(act::forever(act::sequence(act::scaleTo(0.3F, 1.2F), act::scaleTo(0.3F, 0.8F))));
        }
    } else if (event.is(MessageCommand::GameHall, UnequipItem) || event.is(MessageCommand::GameHall, EquipItem)) {
        // No background waits any more. The redraw is left to update, so that several item answers
        // in one frame share it.
        pendingBackground_ = -1;
        needsRefresh_ = true;
    } else if (event.is(MessageCommand::GameHall, UnequipHorse) || event.is(MessageCommand::GameHall, EquipHorse)) {
        needsRefresh_ = true;
    } else if (event.is(MessageCommand::GameHall, MyHorses)) {
        // Read before the reload, which takes its row count and flags from these lists. Requests
        // still marked as open are dropped with the old flags.
        readHorses();
        // A refused equip is told by this list alone, so the count that gates the next tap comes from it too.
        equippedCount_ = getCountEquip();
        showCount();
        grids_[kHorseTab]->reloadData();
        dismissWaiting();
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        showKen();
    }
}

}  // namespace tovin
