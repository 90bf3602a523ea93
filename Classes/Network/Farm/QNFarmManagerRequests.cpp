// The requests of everyday farming. None waits for its reply.
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/QNSystemManager.h"

namespace tovin {
namespace {

using Factory = QNFarmMessageFactory;

// The count drops at once; if the server refuses, its next word on the inventory puts it right.
void useOne(const Ref<QNFarmVegeItem>& entry) {
    // A missing entry or a count of 0 is left alone, which keeps the count from going below zero
    // here. The lookups return the cached model itself, so the change is seen by others that hold
    // the same entry.
    if (entry && entry->getNum() > 0) entry->addNum(-1);
}

}  // namespace

// Two separate requests, so the two rates may not both be known at the same moment.
void QNFarmManager::syncTimeKenRate() {
    sendRequest(Factory::syncTimeKenRate());
    sendRequest(Factory::syncTimeHPRate());
}

// Seven independent requests. A new kind of catalogue entry needs its own pull method and a call
// here, or it will be missing from the full load.
void QNFarmManager::pullFarmMeta() {
    pullFarmQuestMetas();
    pullFarmItemMetas();
    pullFarmConsumableItemMetas();
    pullFarmSeedMetas();
    pullFarmHarvestMetas();
    pullFarmHorseMetas();
    pullFarmRecipeMetas();
}

// Sends five requests for a farm, and a sixth when it is the player's own. Placed items, plots,
// horses and inventory have their own pull methods and are not asked for by this one.
void QNFarmManager::pullFarmProfile(int userId) {
    sendRequest(Factory::getFarmProfile(userId));
    pullFarmLandHelpers(userId);
    pullFarmHorseHelperList(userId);
    pullFarmProductionTaskList(userId);
    pullFarmProductUsageList(userId);
    // The product list request carries no user id, so it makes sense only for the player's own
    // farm.
    if (userId == myUserId()) pullFarmProductList();
}

// Needs no login check, because the three calls each make their own. Logged in, it sends eight
// requests: six through the profile and two for the inventory. Logged out, it sends none.
void QNFarmManager::pullMyFarmData() {
    pullMyFarmProfile();
    pullMyFarmVegeItemList();
    pullMyFarmConsumableItemList();
}

// A user id of 0 or less counts as logged out. The call then returns without a request or a
// message to the caller.
void QNFarmManager::pullMyFarmProfile() {
    if (isLoggedIn()) pullFarmProfile(myUserId());
}

void QNFarmManager::pullMyFarmVegeItemList() {
    if (isLoggedIn()) pullFarmVegeItemList(myUserId());
}

void QNFarmManager::pullMyFarmConsumableItemList() {
    if (isLoggedIn()) pullFarmConsumableItemList(myUserId());
}

// pullMyFarmData does not include the quests, so they must be asked for here.
void QNFarmManager::pullMyFarmQuestList() {
    if (isLoggedIn()) pullFarmQuestList(myUserId());
}

void QNFarmManager::syncTime() {
    sendRequest(Factory::syncTime());
}

void QNFarmManager::pullFarmQuestMetas() {
    sendRequest(Factory::getFarmQuestMetas());
}

void QNFarmManager::pullFarmItemMetas() {
    sendRequest(Factory::getFarmItemMetas());
}

void QNFarmManager::pullFarmConsumableItemMetas() {
    sendRequest(Factory::getFarmConsumableItemMetas());
}

void QNFarmManager::pullFarmSeedMetas() {
    sendRequest(Factory::getFarmSeedMetas());
}

void QNFarmManager::pullFarmHarvestMetas() {
    sendRequest(Factory::getFarmHarvestMetas());
}

void QNFarmManager::pullFarmHorseMetas() {
    sendRequest(Factory::getFarmHorseMetas());
}

void QNFarmManager::pullFarmRecipeMetas() {
    sendRequest(Factory::getFarmRecipeListMessage());
}

void QNFarmManager::expandFarmSize(int landId) {
    sendRequest(Factory::expandFarmSize(landId));
}

// The layout text goes to the factory as it is; it is neither parsed nor checked on the way.
void QNFarmManager::updateFarmJson(const std::string& layout) {
    sendRequest(Factory::updateFarmJson(layout));
}

void QNFarmManager::upgradeFarmHQ() {
    sendRequest(Factory::upgradeFarmHQ());
}

void QNFarmManager::quickUpgradeFarmHQ() {
    sendRequest(Factory::quickUpgradeFarmHQ());
}

void QNFarmManager::upgradeFarmStorage() {
    sendRequest(Factory::upgradeFarmStorage());
}

void QNFarmManager::quickUpgradeFarmStorage() {
    sendRequest(Factory::quickUpgradeFarmStorage());
}

void QNFarmManager::updateFarmLock(int lock) {
    sendRequest(Factory::updateFarmLock(lock));
}

void QNFarmManager::sendFarmSocialShareEvent() {
    sendRequest(Factory::sendSocialShareEvent());
}

void QNFarmManager::sendFarmQuitEvent() {
    sendRequest(Factory::sendQuitEvent());
}

void QNFarmManager::pullFarmItemList(int userId) {
    sendRequest(Factory::getFarmItemList(userId));
}

// The cached items are not changed here, so a caller cannot count on finding the new item straight
// after the call.
void QNFarmManager::buyFarmItem(int metaId, int metaType, int posX, int posY, int posZ) {
    sendRequest(Factory::buyFarmItem(metaId, metaType, posX, posY, posZ));
}

// Names the placed item by its own 64-bit id, not by the meta id of its kind. The upgrade calls
// below do the same.
void QNFarmManager::updateFarmItemPosition(std::int64_t itemId, int posX, int posY, int posZ) {
    sendRequest(Factory::updateFarmItemPosition(itemId, posX, posY, posZ));
}

void QNFarmManager::upgradeFarmItem(std::int64_t itemId) {
    sendRequest(Factory::upgradeFarmItem(itemId));
}

void QNFarmManager::quickUpgradeFarmItem(std::int64_t itemId) {
    sendRequest(Factory::quickUpgradeFarmItem(itemId));
}

void QNFarmManager::pullFarmVegeItemList(int userId) {
    sendRequest(Factory::getFarmVegeItemList(userId));
}

void QNFarmManager::pullFarmConsumableItemList(int userId) {
    sendRequest(Factory::getFarmConsumableItemList(userId));
}

// Unlike the use of an item, a purchase is not counted ahead: this method leaves the cached number
// as it is.
void QNFarmManager::buyFarmSeed(int metaId, int metaType, int count) {
    sendRequest(Factory::buyFarmSeed(metaId, metaType, count));
}

void QNFarmManager::buyFarmConsumableItem(int metaId, int metaType, int count) {
    sendRequest(Factory::buyFarmConsumableItem(metaId, metaType, count));
}

void QNFarmManager::consumeFarmConsumableItem(int metaId, int metaType, int count) {
    useOne(getFarmConsumableItem(metaId));
    sendRequest(Factory::consumeFarmConsumableItem(metaId, metaType, count));
}

void QNFarmManager::pullFarmLands(int userId) {
    sendRequest(Factory::getFarmLands(userId));
}

// Asks for the helpers of a whole farm, by user id, while clearFarmLandHelpers works on a single
// plot.
void QNFarmManager::pullFarmLandHelpers(int userId) {
    sendRequest(Factory::getFarmLandHelpers(userId));
}

void QNFarmManager::clearFarmLandHelpers(std::int64_t dirtId) {
    sendRequest(Factory::clearFarmLandHelpers(dirtId));
}

void QNFarmManager::plantSeedOnDirt(int metaId, int metaType, std::int64_t dirtId) {
    // The lookup takes the type first and the id second, the request the other way round. Both are
    // ints, so a swap would compile and pick the wrong entry.
    useOne(getFarmVegeItem(metaType, metaId));
    sendRequest(Factory::plantSeedOnDirt(metaId, metaType, dirtId));
}

void QNFarmManager::harvestSeedOnDirt(std::int64_t dirtId) {
    sendRequest(Factory::harvestSeedOnDirt(dirtId));
}

// The plot id alone is not enough on another player's farm; the owner's user id goes along.
// harvestSeedOnDirt sends none.
void QNFarmManager::harvestSeedOnFriendDirt(int userId, std::int64_t dirtId) {
    sendRequest(Factory::harvestSeedOnFriendDirt(userId, dirtId));
}

void QNFarmManager::quickGrowDirt(std::int64_t dirtId) {
    sendRequest(Factory::quickGrowDirt(dirtId));
}

void QNFarmManager::pullFarmHorseList(int userId) {
    sendRequest(Factory::getFarmHorseList(userId));
}

void QNFarmManager::updateFarmHorseList(int value) {
    sendRequest(Factory::updateFarmHorseList(value));
}

void QNFarmManager::pullFarmHorseHelperList(int userId) {
    sendRequest(Factory::getFarmHorseHelperList(userId));
}

void QNFarmManager::clearFarmHorseHelperList(std::int64_t horseId) {
    sendRequest(Factory::clearFarmHorseHelperList(horseId));
}

// The place of the new horse is given as a barn and a slot in it. Room is not checked here;
// hasCapacityOfBarn answers that for the barns as a whole.
void QNFarmManager::buyFarmHorse(int metaId, int metaType, std::int64_t barnId, int slot) {
    sendRequest(Factory::buyFarmHorse(metaId, metaType, barnId, slot));
}

void QNFarmManager::exportFarmHorse(std::int64_t horseId) {
    sendRequest(Factory::exportFarmHorse(horseId));
}

// Feed is taken from the seeds and crops, training items from the consumables. The count is
// lowered before the request is built, and the request itself carries only the ids and the type.
void QNFarmManager::feedFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmVegeItem(metaType, metaId));
    sendRequest(Factory::feedFarmHorse(horseId, metaId, metaType));
}

void QNFarmManager::feedFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    // The friend's user id goes only into the request; the lookup is the same one as for feeding
    // an own horse.
    useOne(getFarmVegeItem(metaType, metaId));
    sendRequest(Factory::feedFriendFarmHorse(userId, horseId, metaId, metaType));
}

void QNFarmManager::trainFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    // Consumables are looked up by id alone. The type is needed only for the request.
    useOne(getFarmConsumableItem(metaId));
    sendRequest(Factory::trainFarmHorse(horseId, metaId, metaType));
}

void QNFarmManager::trainFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmConsumableItem(metaId));
    sendRequest(Factory::trainFriendFarmHorse(userId, horseId, metaId, metaType));
}

void QNFarmManager::sleepFarmHorse(std::int64_t horseId) {
    sendRequest(Factory::sleepFarmHorse(horseId));
}

void QNFarmManager::quickFeedFarmHorse(std::int64_t horseId) {
    sendRequest(Factory::quickFeedFarmHorse(horseId));
}

void QNFarmManager::quickTrainFarmHorse(std::int64_t horseId) {
    sendRequest(Factory::quickTrainFarmHorse(horseId));
}

void QNFarmManager::quickSleepFarmHorse(std::int64_t horseId) {
    sendRequest(Factory::quickSleepFarmHorse(horseId));
}

void QNFarmManager::pullFarmQuestList(int userId) {
    sendRequest(Factory::getFarmQuestList(userId));
}

// Wants the id of the achievement, not the 64-bit id of the player's quest record. The cached
// quest is not marked as claimed here.
void QNFarmManager::claimFarmQuestReward(int userId, int questMetaId) {
    sendRequest(Factory::claimFarmQuestReward(userId, questMetaId));
}

void QNFarmManager::pullFarmProductList() {
    sendRequest(Factory::getFarmItemProductListMessage());
}

// Also called for farms under attack, so the user id is often not the player's own.
void QNFarmManager::pullFarmProductionTaskList(int userId) {
    sendRequest(Factory::getFarmItemProductionTaskListMessage(userId));
}

// Starts from a workshop and a recipe. Claiming and expanding name the workshop too, whereas the
// quick and cancel calls name a single task. Both ids are 64-bit, so the compiler does not notice
// a mix-up.
void QNFarmManager::addFarmProduction(std::int64_t workshopId, int recipeId) {
    sendRequest(Factory::addFarmItemProductionMessage(workshopId, recipeId));
}

void QNFarmManager::claimFarmProductList(std::int64_t workshopId) {
    sendRequest(Factory::claimFarmItemProductListMessage(workshopId));
}

void QNFarmManager::expandFarmProduction(std::int64_t workshopId) {
    sendRequest(Factory::expandFarmItemProductionMessage(workshopId));
}

void QNFarmManager::quickProduceFarmItem(std::int64_t taskId) {
    sendRequest(Factory::quickProduceItem(taskId));
}

void QNFarmManager::cancelProduceFarmItem(std::int64_t taskId) {
    sendRequest(Factory::cancelProduceItem(taskId));
}

// Type comes before id here, the reverse of the planting and feeding calls.
void QNFarmManager::useFarmProduct(int metaType, int metaId, std::int64_t itemId) {
    sendRequest(Factory::useFarmItemProductMessage(metaType, metaId, itemId));
}

void QNFarmManager::pullFarmProductUsageList(int userId) {
    sendRequest(Factory::getFarmItemProductUsageListMessage(userId));
}

// Sends no user id, unlike the removal below, which needs the user id as well as the position and
// type.
void QNFarmManager::putFarmProductUsageList(int pos, int metaType, int metaId) {
    sendRequest(Factory::putFarmItemProductUsageMessage(pos, metaType, metaId));
}

// Three ints in a row: the user id comes first, then the position, then the type. The meta id is
// not needed to remove an entry.
void QNFarmManager::removeFarmProductUsageList(int userId, int pos, int metaType) {
    sendRequest(Factory::removeFarmItemProductUsageMessage(userId, pos, metaType));
}

}  // namespace tovin
