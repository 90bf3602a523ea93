/*
 * Builds the farm's requests outside battle, from clock and catalogue to placed items, plots,
 * horses, quests and production. Each method picks one FarmMessageCode and gives its arguments to
 * the shared request template, which makes a game hall message that goes back to the caller.
 * Nothing is checked or remembered here, so ids, counts and positions leave as the caller gave
 * them. The order of the arguments to request is the order of the fields, and in the four feeding
 * and training requests it differs from the parameter list.
 */
#include "Network/Farm/QNFarmMessageFactory.h"

#include "Support/QNLog.h"

namespace tovin {

// The code alone makes up this request, with no fields after it; the rate and catalogue requests
// that follow have the same form.
MessagePtr QNFarmMessageFactory::syncTime() {
    return request(FarmMessageCode::SYNC_TIME);
}

MessagePtr QNFarmMessageFactory::syncTimeKenRate() {
    return request(FarmMessageCode::SYNC_TIME_KEN_RATE);
}

MessagePtr QNFarmMessageFactory::syncTimeHPRate() {
    return request(FarmMessageCode::SYNC_TIME_HP_RATE);
}

MessagePtr QNFarmMessageFactory::getFarmQuestMetas() {
    return request(FarmMessageCode::GET_FARM_QUEST_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmItemMetas() {
    return request(FarmMessageCode::GET_FARM_ITEM_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmConsumableItemMetas() {
    return request(FarmMessageCode::GET_FARM_CONSUMABLE_ITEM_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmSeedMetas() {
    return request(FarmMessageCode::GET_FARM_SEED_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmHarvestMetas() {
    return request(FarmMessageCode::GET_FARM_HARVEST_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmHorseMetas() {
    return request(FarmMessageCode::GET_FARM_HORSE_METAS);
}

MessagePtr QNFarmMessageFactory::getFarmRecipeListMessage() {
    return request(FarmMessageCode::GET_FARM_RECIPE_LIST);
}

// Nothing here fills in the current player, so the caller passes a user id even for its own farm.
MessagePtr QNFarmMessageFactory::getFarmProfile(int userId) {
    return request(FarmMessageCode::GET_FARM_PROFILE, userId);
}

MessagePtr QNFarmMessageFactory::expandFarmSize(int landId) {
    return request(FarmMessageCode::EXPAND_FARM_SIZE, landId);
}

// The layout goes in as one string, neither parsed nor checked to be JSON; an empty one is still
// passed as a field.
MessagePtr QNFarmMessageFactory::updateFarmJson(const std::string& layout) {
    return request(FarmMessageCode::UPDATE_FARM_JSON, layout);
}

// The plain and the quick upgrade differ only in their code. Neither carries a level or a price,
// so nothing the client has reckoned goes along.
MessagePtr QNFarmMessageFactory::upgradeFarmHQ() {
    return request(FarmMessageCode::UPGRADE_FARM_HQ);
}

MessagePtr QNFarmMessageFactory::quickUpgradeFarmHQ() {
    return request(FarmMessageCode::QUICK_UPGRADE_FARM_HQ);
}

MessagePtr QNFarmMessageFactory::upgradeFarmStorage() {
    return request(FarmMessageCode::UPGRADE_FARM_STORAGE);
}

MessagePtr QNFarmMessageFactory::quickUpgradeFarmStorage() {
    return request(FarmMessageCode::QUICK_UPGRADE_FARM_STORAGE);
}

// No range is enforced on lock. A bool given by a caller arrives as 0 or 1 through the int
// parameter.
MessagePtr QNFarmMessageFactory::updateFarmLock(int lock) {
    return request(FarmMessageCode::UPDATE_FARM_LOCK, lock);
}

MessagePtr QNFarmMessageFactory::sendSocialShareEvent() {
    // Logged when the message is built, so the line shows that the request was made, not that it
    // was sent.
    QNLog::writeLog("send social share event");
    return request(FarmMessageCode::SEND_SOCIAL_SHARE_EVENT);
}

MessagePtr QNFarmMessageFactory::sendQuitEvent() {
    QNLog::writeLog("send quit farm event");
    return request(FarmMessageCode::SEND_QUIT_EVENT);
}

// Both parameters are ints, so swapped arguments still compile: first 0 and count 20 must go out
// as 0, 20. The other two top lists share this layout.
MessagePtr QNFarmMessageFactory::getTopTrophyListMessage(int first, int count) {
    return request(FarmMessageCode::GET_TOP_TROPHY_LIST, first, count);
}

MessagePtr QNFarmMessageFactory::getTopBattlePointListMessage(int first, int count) {
    return request(FarmMessageCode::GET_TOP_BATTLE_POINT_LIST, first, count);
}

MessagePtr QNFarmMessageFactory::getTopEventListMessage(int first, int count) {
    return request(FarmMessageCode::GET_TOP_EVENT_LIST, first, count);
}

MessagePtr QNFarmMessageFactory::getFarmItemList(int userId) {
    return request(FarmMessageCode::GET_FARM_ITEM_LIST, userId);
}

// Five ints in a row give the compiler nothing to tell apart. buyFarmItem(12, 3, 45, 0, 0) sends
// meta id 12, meta type 3 and cell 45, then posY 0 and posZ 0.
MessagePtr QNFarmMessageFactory::buyFarmItem(int metaId, int metaType, int posX, int posY, int posZ) {
    return request(FarmMessageCode::BUY_FARM_ITEM, metaId, metaType, posX, posY, posZ);
}

// Names a placed item by its 64-bit id, then gives the position. A posX of -1 travels in the same
// field as a cell index, so taking an item off the farm needs no request of its own.
MessagePtr QNFarmMessageFactory::updateFarmItemPosition(std::int64_t itemId, int posX, int posY, int posZ) {
    return request(FarmMessageCode::UPDATE_FARM_ITEM_POSITION, itemId, posX, posY, posZ);
}

MessagePtr QNFarmMessageFactory::upgradeFarmItem(std::int64_t itemId) {
    return request(FarmMessageCode::UPGRADE_FARM_ITEM, itemId);
}

MessagePtr QNFarmMessageFactory::quickUpgradeFarmItem(std::int64_t itemId) {
    return request(FarmMessageCode::QUICK_UPGRADE_FARM_ITEM, itemId);
}

MessagePtr QNFarmMessageFactory::getFarmVegeItemList(int userId) {
    return request(FarmMessageCode::GET_FARM_VEGE_ITEM_LIST, userId);
}

MessagePtr QNFarmMessageFactory::getFarmConsumableItemList(int userId) {
    return request(FarmMessageCode::GET_FARM_CONSUMABLE_ITEM_LIST, userId);
}

// The count is passed on unchecked, so the caller brings it into range first.
MessagePtr QNFarmMessageFactory::buyFarmSeed(int metaId, int metaType, int count) {
    return request(FarmMessageCode::BUY_FARM_SEED, metaId, metaType, count);
}

MessagePtr QNFarmMessageFactory::buyFarmConsumableItem(int metaId, int metaType, int count) {
    return request(FarmMessageCode::BUY_FARM_CONSUMABLE_ITEM, metaId, metaType, count);
}

// The fields are those of buying, and only the code tells use from purchase; a mixed-up code would
// buy what the player meant to use.
MessagePtr QNFarmMessageFactory::consumeFarmConsumableItem(int metaId, int metaType, int count) {
    return request(FarmMessageCode::CONSUME_FARM_CONSUMABLE_ITEM, metaId, metaType, count);
}

MessagePtr QNFarmMessageFactory::getFarmLands(int userId) {
    return request(FarmMessageCode::GET_FARM_LANDS, userId);
}

MessagePtr QNFarmMessageFactory::getFarmLandHelpers(int userId) {
    return request(FarmMessageCode::GET_FARM_LAND_HELPERS, userId);
}

// Helpers are fetched by user id but cleared by the id of a single plot.
MessagePtr QNFarmMessageFactory::clearFarmLandHelpers(std::int64_t dirtId) {
    return request(FarmMessageCode::CLEAR_FARM_LAND_HELPERS, dirtId);
}

MessagePtr QNFarmMessageFactory::plantSeedOnDirt(int metaId, int metaType, std::int64_t dirtId) {
    return request(FarmMessageCode::PLANT_SEED_ON_DIRT, metaId, metaType, dirtId);
}

MessagePtr QNFarmMessageFactory::harvestSeedOnDirt(std::int64_t dirtId) {
    return request(FarmMessageCode::HARVEST_SEED_ON_DIRT, dirtId);
}

MessagePtr QNFarmMessageFactory::harvestSeedOnFriendDirt(int userId, std::int64_t dirtId) {
    return request(FarmMessageCode::HARVEST_SEED_ON_FRIEND_DIRT, userId, dirtId);
}

// QNFarmMessageHandler::handles answers false for this code, so the farm's handler does not take
// the reply.
MessagePtr QNFarmMessageFactory::quickGrowDirt(std::int64_t dirtId) {
    return request(FarmMessageCode::QUICK_GROW_DIRT, dirtId);
}

MessagePtr QNFarmMessageFactory::getFarmHorseList(int userId) {
    return request(FarmMessageCode::GET_FARM_HORSE_LIST, userId);
}

// Carries a single int and no list, whatever the name suggests.
MessagePtr QNFarmMessageFactory::updateFarmHorseList(int value) {
    return request(FarmMessageCode::UPDATE_FARM_HORSE_LIST, value);
}

MessagePtr QNFarmMessageFactory::getFarmHorseHelperList(int userId) {
    return request(FarmMessageCode::GET_FARM_HORSE_HELPER_LIST, userId);
}

MessagePtr QNFarmMessageFactory::clearFarmHorseHelperList(std::int64_t horseId) {
    return request(FarmMessageCode::CLEAR_FARM_HORSE_HELPER_LIST, horseId);
}

// The slot is not compared with the size of the barn here.
MessagePtr QNFarmMessageFactory::buyFarmHorse(int metaId, int metaType, std::int64_t barnId, int slot) {
    return request(FarmMessageCode::BUY_FARM_HORSE, metaId, metaType, barnId, slot);
}

MessagePtr QNFarmMessageFactory::exportFarmHorse(std::int64_t horseId) {
    return request(FarmMessageCode::EXPORT_FARM_HORSE, horseId);
}

// The horse is the first parameter but the last field: feedFarmHorse(7, 12, 3) sends 12, 3, 7.
// Passing the arguments on in parameter order would put the horse's id where the meta id belongs.
MessagePtr QNFarmMessageFactory::feedFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    return request(FarmMessageCode::FEED_FARM_HORSE, metaId, metaType, horseId);
}

// The friend's id is added in front and the rest keeps the order of feedFarmHorse, so (5, 7, 12,
// 3) sends 5, 12, 3, 7.
MessagePtr QNFarmMessageFactory::feedFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    return request(FarmMessageCode::FEED_FRIEND_FARM_HORSE, userId, metaId, metaType, horseId);
}

// The horse's id moves behind the meta id and type, as in feeding.
MessagePtr QNFarmMessageFactory::trainFarmHorse(std::int64_t horseId, int metaId, int metaType) {
    return request(FarmMessageCode::TRAIN_FARM_HORSE, metaId, metaType, horseId);
}

MessagePtr QNFarmMessageFactory::trainFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType) {
    return request(FarmMessageCode::TRAIN_FRIEND_FARM_HORSE, userId, metaId, metaType, horseId);
}

MessagePtr QNFarmMessageFactory::sleepFarmHorse(std::int64_t horseId) {
    return request(FarmMessageCode::SLEEP_FARM_HORSE, horseId);
}

// The quick forms leave out the meta id and type that feeding and training carry; the code alone
// names the activity.
MessagePtr QNFarmMessageFactory::quickFeedFarmHorse(std::int64_t horseId) {
    return request(FarmMessageCode::QUICK_FEED_FARM_HORSE, horseId);
}

MessagePtr QNFarmMessageFactory::quickTrainFarmHorse(std::int64_t horseId) {
    return request(FarmMessageCode::QUICK_TRAIN_FARM_HORSE, horseId);
}

MessagePtr QNFarmMessageFactory::quickSleepFarmHorse(std::int64_t horseId) {
    return request(FarmMessageCode::QUICK_SLEEP_FARM_HORSE, horseId);
}

MessagePtr QNFarmMessageFactory::getFarmQuestList(int userId) {
    return request(FarmMessageCode::GET_FARM_QUEST_LIST, userId);
}

MessagePtr QNFarmMessageFactory::claimFarmQuestReward(int userId, int questMetaId) {
    // Each %d takes an int, so widening either id to 64 bits means changing this format too.
    QNLog::writeLog("claim farm quest reward %d %d", userId, questMetaId);
    return request(FarmMessageCode::CLAIM_FARM_QUEST_REWARD, userId, questMetaId);
}

MessagePtr QNFarmMessageFactory::getFarmItemProductListMessage() {
    return request(FarmMessageCode::GET_FARM_ITEM_PRODUCT_LIST);
}

MessagePtr QNFarmMessageFactory::getFarmItemProductionTaskListMessage(int userId) {
    return request(FarmMessageCode::GET_FARM_ITEM_PRODUCTION_TASK_LIST, userId);
}

// There is no count among the fields, so one request asks for one recipe.
MessagePtr QNFarmMessageFactory::addFarmItemProductionMessage(std::int64_t workshopId, int recipeId) {
    return request(FarmMessageCode::ADD_FARM_ITEM_PRODUCTION, workshopId, recipeId);
}

MessagePtr QNFarmMessageFactory::claimFarmItemProductListMessage(std::int64_t workshopId) {
    return request(FarmMessageCode::CLAIM_FARM_ITEM_PRODUCT_LIST, workshopId);
}

MessagePtr QNFarmMessageFactory::expandFarmItemProductionMessage(std::int64_t workshopId) {
    return request(FarmMessageCode::EXPAND_FARM_ITEM_PRODUCTION, workshopId);
}

// Takes the id of a task, where adding and claiming take that of a workshop. Both are
// std::int64_t, so the compiler accepts one for the other.
MessagePtr QNFarmMessageFactory::quickProduceItem(std::int64_t taskId) {
    return request(FarmMessageCode::QUICK_PRODUCE_ITEM, taskId);
}

MessagePtr QNFarmMessageFactory::cancelProduceItem(std::int64_t taskId) {
    return request(FarmMessageCode::CANCEL_PRODUCE_ITEM, taskId);
}

MessagePtr QNFarmMessageFactory::useFarmItemProductMessage(int metaType, int metaId, std::int64_t itemId) {
    return request(FarmMessageCode::USE_FARM_ITEM_PRODUCT, metaType, metaId, itemId);
}

MessagePtr QNFarmMessageFactory::updateFarmItemProductMessage(int first, int second) {
    return request(FarmMessageCode::UPDATE_FARM_ITEM_PRODUCT, first, second);
}

MessagePtr QNFarmMessageFactory::getFarmItemProductUsageListMessage(int userId) {
    return request(FarmMessageCode::GET_FARM_ITEM_PRODUCT_USAGE_LIST, userId);
}

MessagePtr QNFarmMessageFactory::putFarmItemProductUsageMessage(int pos, int metaType, int metaId) {
    return request(FarmMessageCode::PUT_FARM_ITEM_PRODUCT_USAGE, pos, metaType, metaId);
}

// The position and the type pick the entry; unlike putting one in, this carries a user id and no
// meta id.
MessagePtr QNFarmMessageFactory::removeFarmItemProductUsageMessage(int userId, int pos, int metaType) {
    return request(FarmMessageCode::REMOVE_FARM_ITEM_PRODUCT_USAGE, userId, pos, metaType);
}

}  // namespace tovin
