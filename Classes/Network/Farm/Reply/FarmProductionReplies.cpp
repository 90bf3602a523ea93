// Replies about the workshops, what they produce, and the weapons placed on a farm.
#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// Adds to the stored products without clearing them, which is what a claim needs; products clears
// them first to make it a full replacement. The cache holds copies, the result the parsed objects.
Ref<ResultList> readNewProducts(Message& message) {
    const auto products = readList(message, QNFarmItemProduct::parseMessage);
    for (const auto& product : products) farm().addFarmProductionItem(copyOf(product));
    return makeRef<ResultList>(products);
}

// Uses resetFarmProductionItem where readNewProducts uses addFarmProductionItem, since this reply
// carries the state of one product, not newly made ones.
Ref<QNFarmItemProduct> readProduct(Message& message) {
    return readAndKeep<QNFarmItemProduct>(message, &QNFarmManager::resetFarmProductionItem);
}

Result products(Message& message) {
    farm().clearAllFarmProductionItems();
    return readNewProducts(message);
}

// The products stand in the result itself, between the workshop and the experience.
Result productsClaimed(Message& message) {
    const auto result = readFields<std::int64_t>(message);
    const auto claimed = readNewProducts(message);
    // Copied one by one to keep the result flat. With two products the workshop is at index 0, the
    // products at 1 and 2 and the experience at 3, so the experience must be looked for from the
    // end.
    for (const auto& product : claimed->items) result->add(product);
    readInto<int>(*result, message);
    return result;
}

// The product is in the message only after a success. Screens receive just the flag and find the
// product itself in the manager.
Result productUsed(Message& message) {
    const bool success = message.readBool();
    if (success) readProduct(message);
    return makeRef<QNBool>(success);
}

Result productChanged(Message& message) {
    readProduct(message);
    return nullptr;
}

Result tasks(Message& message) {
    // The first number is the farm's owner. It picks which of the two task stores is emptied, so a
    // visit to another farm does not clear the player's own tasks here.
    if (message.readInt() == me()) {
        farm().clearAllFarmProductionTask();
    } else {
        farm().clearAllFarmOtherProductionTask();
    }
    // A visited farm's workshops look for their tasks where the player's own do.
    return readAndKeepAll<QNFarmProductionTask>(message, &QNFarmManager::addFarmProductionTask);
}

Result taskChanged(Message& message) {
    return readAndKeep<QNFarmProductionTask>(message, &QNFarmManager::resetFarmProductionTask);
}

// The second element depends on the first: after true it is the new task, after false a list of
// the ingredients that are missing. Callers must look at the flag before they cast it.
Result taskAdded(Message& message) {
    if (message.readBool()) return ResultList::of(true, taskChanged(message));
    const auto missing = readList(message, QNFarmItemIngredient::parseMessage);
    return ResultList::of(false, makeRef<ResultList>(missing));
}

Result taskHurried(Message& message) {
    const auto result = readFields<int, std::int64_t>(message);
    const bool success = readSuccess(*result, message);
    // This number comes with a refusal as well, so it is read outside the test. The task behind it
    // follows only after a success and ends up last in the result.
    readInto<int>(*result, message);
    if (success) result->add(taskChanged(message));
    return result;
}

// The task is dropped from the cache only if the server agreed. The ids are returned either way,
// so a screen can tell which request was refused.
Result taskCancelled(Message& message) {
    const int value = message.readInt();
    const std::int64_t taskId = message.readLong();
    const bool success = message.readBool();
    if (success) farm().removeFarmProductionTask(taskId);
    return ResultList::of(value, taskId, success);
}

Result slotBought(Message& message) {
    const auto workshop = farm().getFarmItem(me(), message.readLong());
    const bool success = message.readBool();
    const int slots = message.readInt();
    if (message.isCutOff()) return nullptr;
    // The slot count is applied whatever the flag says; the flag only goes into the result. A
    // workshop that is not cached is skipped, but its fields have been read all the same.
    if (workshop) workshop->setSlotExpand(slots);
    return makeRef<QNBool>(success);
}

// The prices go to the manager, and the result is only how many there are: 0 for an empty list.
Result slotPrices(Message& message) {
    farm().setProductionExpandPriceList(readInts(message));
    return makeRef<QNInteger>(static_cast<int>(farm().getProductionExpandPriceList().size()));
}

// A success brings two objects in a fixed order: the product the weapon was taken from, then its
// place on the farm. A refusal leaves just the three numbers and the flag.
Result weaponPlaced(Message& message) {
    const auto result = readFields<int, int, int>(message);
    if (readSuccess(*result, message)) {
        result->add(readProduct(message));
        result->add(readAndKeep<QNFarmItemProductUsage>(message, &QNFarmManager::addFarmProductUsage));
    }
    return result;
}

Result weaponRemoved(Message& message) {
    const int userId = message.readInt();
    const int pos = message.readInt();
    const int metaType = message.readInt();
    const bool success = message.readBool();
    // It takes all three numbers to name a placed weapon, so they are read before the flag and
    // also returned with it.
    if (success) farm().removeFarmProductUsage(userId, pos, metaType);
    return ResultList::of(userId, pos, metaType, success);
}

// The list is complete: a trap that it lacks has gone off.
Result weapons(Message& message) {
    const int userId = message.readInt();
    // Only this user's weapons are dropped, and before the new ones are read. An empty list thus
    // leaves the farm with none, while other farms keep theirs.
    farm().removeFarmProductUsageOfUser(userId);
    const auto usages = readAndKeepAll<QNFarmItemProductUsage>(message, &QNFarmManager::addFarmProductUsage);
    QNLog::writeLog("pu size = %d", static_cast<int>(usages->size()));
    // Carries just the owner's id; the weapons themselves are read from the manager.
    return ResultList::of(userId);
}

using enum FarmMessageCode;

constexpr Reply kReplies[] = {
    {GET_FARM_ITEM_PRODUCT_LIST, products},
    {CLAIM_FARM_ITEM_PRODUCT_LIST, productsClaimed},
    {USE_FARM_ITEM_PRODUCT, productUsed},
    {UPDATE_FARM_ITEM_PRODUCT, productChanged},
    {GET_FARM_ITEM_PRODUCTION_TASK_LIST, tasks},
    {UPDATE_FARM_ITEM_PRODUCTION_TASK, taskChanged},
    {ADD_FARM_ITEM_PRODUCTION, taskAdded},
    {QUICK_PRODUCE_ITEM, taskHurried},
    {CANCEL_PRODUCE_ITEM, taskCancelled},
    {EXPAND_FARM_ITEM_PRODUCTION, slotBought},
    {UPDATE_PRODUCTION_EXPAND_PRICE_LIST, slotPrices},
    {PUT_FARM_ITEM_PRODUCT_USAGE, weaponPlaced},
    {REMOVE_FARM_ITEM_PRODUCT_USAGE, weaponRemoved},
    {GET_FARM_ITEM_PRODUCT_USAGE_LIST, weapons},
};

}  // namespace

Table productionReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
