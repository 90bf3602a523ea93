// Replies about the inventory, placed items, field plots, and waits skipped for KEN.
#include <cinttypes>

#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// Replaces the whole stock, whereas consumableChanged below updates one item through the same
// manager method.
Result consumables(Message& message) {
    farm().clearAllFarmConsumableItems();
    return readAndKeepAll<QNFarmConsumableItem>(message, &QNFarmManager::resetFarmConsumableItem);
}

Result consumableChanged(Message& message) {
    return readAndKeep<QNFarmConsumableItem>(message, &QNFarmManager::resetFarmConsumableItem);
}

// A refusal consists of the flag alone, so nothing more is read and the stock stays as it was.
Result consumableBoughtOrUsed(Message& message) {
    return message.readBool() ? consumableChanged(message) : nullptr;
}

Result crops(Message& message) {
    farm().clearAllFarmVegeItems();
    return readAndKeepAll<QNFarmVegeItem>(message, &QNFarmManager::resetFarmVegeItem);
}

Result cropChanged(Message& message) {
    return readAndKeep<QNFarmVegeItem>(message, &QNFarmManager::resetFarmVegeItem);
}

Result seedBought(Message& message) {
    return message.readBool() ? cropChanged(message) : nullptr;
}

// The slots and the protection of an item, which go to the cached one.
void readItemExtra(Message& message) {
    const int userId = message.readInt();
    const std::int64_t itemId = message.readLong();
    // The ids name an item in the cache, so callers must have stored the item before they come
    // here; otherwise the extra fields have no item to go to.
    QNFarmItem::parseExtraMessage(farm().getFarmItem(userId, itemId).get(), message);
}

Result items(Message& message) {
    farm().clearAllFarmItems(me());
    const auto result = readAndKeepAll<QNFarmItem>(message, &QNFarmManager::addFarmItem);
    // Runs after the items are stored, because each block looks its item up in the cache.
    readBlocks(message, [&] { readItemExtra(message); });
    return result;
}

// The message runs: a number, the flag, the item if bought, the experience, and the item's extra
// fields if bought. The experience stands between the two item parts, which is why success is
// tested twice.
Result itemBought(Message& message) {
    const auto result = readFields<int>(message);
    const bool success = readSuccess(*result, message);
    if (success) result->add(readAndKeep<QNFarmItem>(message, &QNFarmManager::addFarmItem));
    readExp(*result, message);
    if (success) readItemExtra(message);
    return result;
}

// `Echo` is what the reply repeats of its request.
template <class Echo>
Result ownItemChanged(Message& message) {
    // The width matters: a position change repeats an int, an upgrade a 64-bit number. With the
    // wrong type every later field would be read from the wrong place.
    const auto result = readFields<Echo>(message);
    if (readSuccess(*result, message)) {
        const auto item = QNFarmItem::parseMessage(message);
        if (message.isCutOff()) return nullptr;
        // Set before the copy is made, so that the cached item and the one in the result both
        // belong to the player.
        item->setUserId(me());
        // The cache gets a copy, and readItemExtra below fills in the cached item. The item in the
        // result therefore lacks those extra fields, unlike the one from itemUpdated.
        farm().addFarmItem(copyOf(item));
        result->add(item);
        readItemExtra(message);
    }
    return result;
}

// The screens get the cached item, so they see its extra fields too.
Result itemUpdated(Message& message) {
    const auto item = QNFarmItem::parseMessage(message);
    if (message.isCutOff()) return nullptr;
    farm().addFarmItem(item);
    // Stands between the item and its extra fields, as in itemBought, so it has to be read before
    // readItemExtra.
    const int exp = message.readInt();
    readItemExtra(message);
    QNLog::writeLog("done update %" PRId64 " to %d %d with exp %d", item->getItemID(), item->getMetaType(),
                    item->getMetaId(), exp);
    return ResultList::of(item, exp);
}

Result plots(Message& message) {
    farm().clearAllFarmDirts(me());
    return readAndKeepAll<QNFarmDirt>(message, &QNFarmManager::addFarmDirt);
}

Result plotChanged(Message& message) {
    return readAndKeep<QNFarmDirt>(message, &QNFarmManager::addFarmDirt);
}

// The plot and the experience are read whatever the flag at index 2 says, so the plot in the cache
// is refreshed after a refusal too.
Result planted(Message& message) {
    const auto result = readFields<std::int64_t, int, bool>(message);
    result->add(plotChanged(message));
    readExp(*result, message);
    return result;
}

// The plot comes with every reply, the crop only with a success. In the result the crop is placed
// after the plot and before the experience, so the experience has a different index on success and
// on refusal.
Result harvested(Message& message) {
    const auto result = readFields<std::int64_t>(message);
    const bool success = readSuccess(*result, message);
    result->add(plotChanged(message));
    if (success) {
        const auto crop = QNFarmVegeItem::parseMessage(message);
        // By now the plot has been dealt with, so a message cut off inside the crop gives no
        // result although the plot may have changed.
        if (message.isCutOff()) return nullptr;
        // Goes through addFarmVegeItem, while cropChanged and crops use resetFarmVegeItem; the two
        // are not interchangeable here without checking the manager.
        farm().addFarmVegeItem(copyOf(crop));
        result->add(crop);
    }
    readExp(*result, message);
    return result;
}

// Reads the user id first and on its own for the same reason as readCachedHorse: the order of two
// reads inside one call would not be fixed.
Ref<QNFarmDirt> readCachedPlot(Message& message) {
    const int userId = message.readInt();
    return farm().getFarmDirt(userId, message.readLong());
}

Result plotHelpers(Message& message) {
    readBlocks(message, [&] {
        const auto plot = readCachedPlot(message);
        const int helperId = message.readInt();
        // The helper id is read before this test, so an unknown plot does not shift the blocks
        // behind it.
        if (plot && !message.isCutOff()) plot->setHelperID(helperId);
    });
    return nullptr;
}

// There is no success flag in this message, unlike the one that clears a horse's helpers; 0 takes
// the place of the helper's id.
Result plotHelperCleared(Message& message) {
    if (const auto plot = readCachedPlot(message)) plot->setHelperID(0);
    return nullptr;
}

// One layout serves all five kinds of skipped wait. The handler stores nothing, so the result does
// not tell which kind it was and the caller has to know that from the code.
Result waitSkipped(Message& message) {
    const Ken ken = message.readInt();
    const bool success = message.readBool();
    const int value = message.readInt();
    // The amount is read as an int but kept as Ken, a 64-bit type, which is why it needs PRId64
    // while the others use %d.
    QNLog::writeLog("ken quick %" PRId64 " %d %d", ken, success, value);
    return ResultList::of(ken, success, value);
}

using enum FarmMessageCode;

constexpr Reply kReplies[] = {
    {GET_FARM_CONSUMABLE_ITEM_LIST, consumables},
    {UPDATE_FARM_CONSUMABLE_ITEM, consumableChanged},
    {BUY_FARM_CONSUMABLE_ITEM, consumableBoughtOrUsed},
    {CONSUME_FARM_CONSUMABLE_ITEM, consumableBoughtOrUsed},
    {GET_FARM_VEGE_ITEM_LIST, crops},
    {UPDATE_FARM_VEGE_ITEM, cropChanged},
    {BUY_FARM_SEED, seedBought},
    {GET_FARM_ITEM_LIST, items},
    {BUY_FARM_ITEM, itemBought},
    {UPDATE_FARM_ITEM_POSITION, ownItemChanged<int>},
    {UPGRADE_FARM_ITEM, ownItemChanged<std::int64_t>},
    {UPDATE_FARM_ITEM, itemUpdated},
    {GET_FARM_LANDS, plots},
    {UPDATE_FARM_DIRT, plotChanged},
    {PLANT_SEED_ON_DIRT, planted},
    {HARVEST_SEED_ON_DIRT, harvested},
    {HARVEST_SEED_ON_FRIEND_DIRT, harvested},
    {GET_FARM_LAND_HELPERS, plotHelpers},
    {CLEAR_FARM_LAND_HELPERS, plotHelperCleared},
    {QUICK_UPGRADE_FARM_ITEM, waitSkipped},
    {QUICK_FEED_FARM_HORSE, waitSkipped},
    {QUICK_TRAIN_FARM_HORSE, waitSkipped},
    {QUICK_SLEEP_FARM_HORSE, waitSkipped},
    {QUICK_GROW_DIRT, waitSkipped},
};

}  // namespace

Table itemReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
