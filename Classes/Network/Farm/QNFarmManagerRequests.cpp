// The requests of everyday farming. None waits for its reply.
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"

namespace tovin {
namespace {

using Factory = QNFarmMessageFactory;

// The count drops at once; if the server refuses, its next word on the inventory puts it right.
void useOne(const Ref<QNFarmVegeItem>& entry) {
    if (entry && entry->getNum() > 0) entry->addNum(-1);
}

}  // namespace

void QNFarmManager::syncTimeKenRate() {
    send(Factory::syncTimeKenRate());
    send(Factory::syncTimeHPRate());
}

void QNFarmManager::pullFarmMeta() {
    pullFarmQuestMetas();
    pullFarmItemMetas();
    pullFarmConsumableItemMetas();
    pullFarmSeedMetas();
    pullFarmHarvestMetas();
    pullFarmHorseMetas();
    pullFarmRecipeMetas();
}

void QNFarmManager::pullFarmProfile(int userId) {
    send(Factory::getFarmProfile(userId));
    pullFarmLandHelpers(userId);
    pullFarmHorseHelperList(userId);
    pullFarmProductionTaskList(userId);
    pullFarmProductUsageList(userId);
    if (userId == myUserId()) pullFarmProductList();
}

void QNFarmManager::pullMyFarmData() {
    pullMyFarmProfile();
    pullMyFarmVegeItemList();
    pullMyFarmConsumableItemList();
}

void QNFarmManager::pullMyFarmProfile() {
    if (isLoggedIn()) pullFarmProfile(myUserId());
}

void QNFarmManager::pullMyFarmVegeItemList() {
    if (isLoggedIn()) pullFarmVegeItemList(myUserId());
}

void QNFarmManager::pullMyFarmConsumableItemList() {
    if (isLoggedIn()) pullFarmConsumableItemList(myUserId());
}

void QNFarmManager::pullMyFarmQuestList() {
    if (isLoggedIn()) pullFarmQuestList(myUserId());
}

void QNFarmManager::syncTime() {
    send(Factory::syncTime());
}

void QNFarmManager::pullFarmQuestMetas() {
    send(Factory::getFarmQuestMetas());
}

void QNFarmManager::pullFarmItemMetas() {
    send(Factory::getFarmItemMetas());
}

void QNFarmManager::pullFarmConsumableItemMetas() {
    send(Factory::getFarmConsumableItemMetas());
}

void QNFarmManager::pullFarmSeedMetas() {
    send(Factory::getFarmSeedMetas());
}

void QNFarmManager::pullFarmHarvestMetas() {
    send(Factory::getFarmHarvestMetas());
}

void QNFarmManager::pullFarmHorseMetas() {
    send(Factory::getFarmHorseMetas());
}

void QNFarmManager::pullFarmRecipeMetas() {
    send(Factory::getFarmRecipeListMessage());
}

void QNFarmManager::expandFarmSize(int landId) {
    send(Factory::expandFarmSize(landId));
}

void QNFarmManager::updateFarmJson(const std::string& layout) {
    send(Factory::updateFarmJson(layout));
}

void QNFarmManager::upgradeFarmHQ() {
    send(Factory::upgradeFarmHQ());
}

void QNFarmManager::quickUpgradeFarmHQ() {
    send(Factory::quickUpgradeFarmHQ());
}

void QNFarmManager::upgradeFarmStorage() {
    send(Factory::upgradeFarmStorage());
}

void QNFarmManager::quickUpgradeFarmStorage() {
    send(Factory::quickUpgradeFarmStorage());
}

void QNFarmManager::updateFarmLock(int lock) {
    send(Factory::updateFarmLock(lock));
}

void QNFarmManager::sendFarmSocialShareEvent() {
    send(Factory::sendSocialShareEvent());
}

void QNFarmManager::sendFarmQuitEvent() {
    send(Factory::sendQuitEvent());
}

void QNFarmManager::pullFarmItemList(int userId) {
    send(Factory::getFarmItemList(userId));
}

void QNFarmManager::buyFarmItem(int metaId, int metaType, int posX, int posY, int posZ) {
    send(Factory::buyFarmItem(metaId, metaType, posX, posY, posZ));
}

void QNFarmManager::updateFarmItemPosition(std::int64_t itemId, int posX, int posY, int posZ) {
    send(Factory::updateFarmItemPosition(itemId, posX, posY, posZ));
}

void QNFarmManager::upgradeFarmItem(std::int64_t itemId) {
    send(Factory::upgradeFarmItem(itemId));
}

void QNFarmManager::quickUpgradeFarmItem(std::int64_t itemId) {
    send(Factory::quickUpgradeFarmItem(itemId));
}

void QNFarmManager::pullFarmVegeItemList(int userId) {
    send(Factory::getFarmVegeItemList(userId));
}

void QNFarmManager::pullFarmConsumableItemList(int userId) {
    send(Factory::getFarmConsumableItemList(userId));
}

void QNFarmManager::buyFarmSeed(int metaId, int metaType, int count) {
    send(Factory::buyFarmSeed(metaId, metaType, count));
}

void QNFarmManager::buyFarmConsumableItem(int metaId, int metaType, int count) {
    send(Factory::buyFarmConsumableItem(metaId, metaType, count));
}

void QNFarmManager::consumeFarmConsumableItem(int metaId, int metaType, int count) {
    useOne(getFarmConsumableItem(metaId));
    send(Factory::consumeFarmConsumableItem(metaId, metaType, count));
}

void QNFarmManager::pullFarmLands(int userId) {
    send(Factory::getFarmLands(userId));
}

void QNFarmManager::pullFarmLandHelpers(int userId) {
    send(Factory::getFarmLandHelpers(userId));
}

void QNFarmManager::clearFarmLandHelpers(std::int64_t dirtId) {
    send(Factory::clearFarmLandHelpers(dirtId));
}

void QNFarmManager::plantSeedOnDirt(int metaId, int metaType, std::int64_t dirtId) {
    useOne(getFarmVegeItem(metaType, metaId));
    send(Factory::plantSeedOnDirt(metaId, metaType, dirtId));
}

void QNFarmManager::harvestSeedOnDirt(std::int64_t dirtId) {
    send(Factory::harvestSeedOnDirt(dirtId));
}

void QNFarmManager::harvestSeedOnFriendDirt(int userId, std::int64_t dirtId) {
    send(Factory::harvestSeedOnFriendDirt(userId, dirtId));
}

void QNFarmManager::quickGrowDirt(std::int64_t dirtId) {
    send(Factory::quickGrowDirt(dirtId));
}

void QNFarmManager::pullFarmHorseList(int userId) {
    send(Factory::getFarmHorseList(userId));
}

void QNFarmManager::updateFarmHorseList(int value) {
    send(Factory::updateFarmHorseList(value));
}

void QNFarmManager::pullFarmHorseHelperList(int userId) {
    send(Factory::getFarmHorseHelperList(userId));
}

void QNFarmManager::clearFarmHorseHelperList(std::int64_t horseId) {
    send(Factory::clearFarmHorseHelperList(horseId));
}

void QNFarmManager::buyFarmHorse(int metaId, int metaType, std::int64_t barnId, int slot) {
    send(Factory::buyFarmHorse(metaId, metaType, barnId, slot));
}

void QNFarmManager::exportFarmHorse(std::int64_t horseId) {
    send(Factory::exportFarmHorse(horseId));
}

void QNFarmManager::feedFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmVegeItem(metaType, metaId));
    send(Factory::feedFarmHorse(horseId, metaId, metaType));
}

void QNFarmManager::feedFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmVegeItem(metaType, metaId));
    send(Factory::feedFriendFarmHorse(userId, horseId, metaId, metaType));
}

void QNFarmManager::trainFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmConsumableItem(metaId));
    send(Factory::trainFarmHorse(horseId, metaId, metaType));
}

void QNFarmManager::trainFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    useOne(getFarmConsumableItem(metaId));
    send(Factory::trainFriendFarmHorse(userId, horseId, metaId, metaType));
}

void QNFarmManager::sleepFarmHorse(std::int64_t horseId) {
    send(Factory::sleepFarmHorse(horseId));
}

void QNFarmManager::quickFeedFarmHorse(std::int64_t horseId) {
    send(Factory::quickFeedFarmHorse(horseId));
}

void QNFarmManager::quickTrainFarmHorse(std::int64_t horseId) {
    send(Factory::quickTrainFarmHorse(horseId));
}

void QNFarmManager::quickSleepFarmHorse(std::int64_t horseId) {
    send(Factory::quickSleepFarmHorse(horseId));
}

void QNFarmManager::pullFarmQuestList(int userId) {
    send(Factory::getFarmQuestList(userId));
}

void QNFarmManager::claimFarmQuestReward(int userId, int questMetaId) {
    send(Factory::claimFarmQuestReward(userId, questMetaId));
}

void QNFarmManager::pullFarmProductList() {
    send(Factory::getFarmItemProductListMessage());
}

void QNFarmManager::pullFarmProductionTaskList(int userId) {
    send(Factory::getFarmItemProductionTaskListMessage(userId));
}

void QNFarmManager::addFarmProduction(std::int64_t workshopId, int recipeId) {
    send(Factory::addFarmItemProductionMessage(workshopId, recipeId));
}

void QNFarmManager::claimFarmProductList(std::int64_t workshopId) {
    send(Factory::claimFarmItemProductListMessage(workshopId));
}

void QNFarmManager::expandFarmProduction(std::int64_t workshopId) {
    send(Factory::expandFarmItemProductionMessage(workshopId));
}

void QNFarmManager::quickProduceFarmItem(std::int64_t taskId) {
    send(Factory::quickProduceItem(taskId));
}

void QNFarmManager::cancelProduceFarmItem(std::int64_t taskId) {
    send(Factory::cancelProduceItem(taskId));
}

void QNFarmManager::useFarmProduct(int metaType, int metaId, std::int64_t itemId) {
    send(Factory::useFarmItemProductMessage(metaType, metaId, itemId));
}

void QNFarmManager::pullFarmProductUsageList(int userId) {
    send(Factory::getFarmItemProductUsageListMessage(userId));
}

void QNFarmManager::putFarmProductUsageList(int pos, int metaType, int metaId) {
    send(Factory::putFarmItemProductUsageMessage(pos, metaType, metaId));
}

void QNFarmManager::removeFarmProductUsageList(int userId, int pos, int metaType) {
    send(Factory::removeFarmItemProductUsageMessage(userId, pos, metaType));
}

}  // namespace tovin
