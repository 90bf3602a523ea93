// Replies that each replace one part of the farm's catalogue.
#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// The old entries go first, because readAndKeepAll stores the new ones while it handles the
// message; clearing afterwards would empty the catalogue. The next three handlers follow the same
// order.
Result itemMetas(Message& message) {
    farm().clearAllFarmItemMetas();
    return readAndKeepAll<QNFarmItemMeta>(message, &QNFarmManager::addFarmItemMeta);
}

Result consumableMetas(Message& message) {
    farm().clearAllFarmConsumableItemMetas();
    return readAndKeepAll<QNFarmConsumableItemMeta>(message, &QNFarmManager::addFarmConsumableItemMeta);
}

Result seedMetas(Message& message) {
    farm().clearAllFarmSeedMetas();
    return readAndKeepAll<QNFarmSeedMeta>(message, &QNFarmManager::addFarmSeedMeta);
}

Result harvestMetas(Message& message) {
    farm().clearAllFarmHarvestMetas();
    return readAndKeepAll<QNFarmHarvestMeta>(message, &QNFarmManager::addFarmHarvestMeta);
}

// The message has two sections: the metas, then blocks of skill damage and cool-down that name
// their meta by id. The result holds the metas of the first section.
Result horseMetas(Message& message) {
    farm().clearAllFarmHorseMetas();
    const auto result = readAndKeepAll<QNFarmHorseMeta>(message, &QNFarmManager::addFarmHorseMeta);
    // Has to follow the first section, since the blocks look up metas that it has just stored.
    readBlocks(message, [&] {
        const auto meta = farm().getHorseMeta(message.readInt());
        const int damage = message.readInt();
        const int coolDown = message.readInt();
        // Tested only after all three numbers are read, so a block for an unknown meta is skipped
        // whole and the next block starts at the right place.
        if (!meta || message.isCutOff()) return;
        meta->setSkillDmg(damage);
        meta->setSkillCoolDown(coolDown);
        QNLog::writeLog("%d hfmeta -> %d %d", meta->getMetaId(), damage, coolDown);
    });
    return result;
}

Result questMetas(Message& message) {
    const auto metas = readList(message, QNFarmQuestMeta::parseMessage);
    QNLog::writeLog("quest metas count %d", static_cast<int>(metas.size()));
    // An empty list keeps the quest metas already stored. The second parts below are still read
    // and go to whichever metas the manager holds.
    if (!metas.empty()) farm().clearFarmQuestMetas();
    for (const auto& meta : metas) farm().addFarmQuestMeta(meta);
    return readSecondParts(
        message, "quest metas extra count", [&] { return farm().getQuestMeta(message.readInt()); },
        &QNFarmQuestMeta::parseExtraMessage);
}

// The list is read in full before the old recipes are cleared, which allows each one to be logged.
// Unlike questMetas, an empty list does clear the stored recipes.
Result recipes(Message& message) {
    const auto list = readList(message, QNFarmItemRecipe::parseMessage);
    QNLog::writeLog("rsize = %d", static_cast<int>(list.size()));
    for (const auto& recipe : list) QNLog::writeLog("get recipe %d %d", recipe->getMetaId(), recipe->getMetaType());
    farm().clearAllFarmRecipeMetas();
    return keepAll(list, &QNFarmManager::addFarmRecipeMeta);
}

using enum FarmMessageCode;

constexpr Reply kReplies[] = {
    {GET_FARM_ITEM_METAS, itemMetas},   {GET_FARM_CONSUMABLE_ITEM_METAS, consumableMetas},
    {GET_FARM_SEED_METAS, seedMetas},   {GET_FARM_HARVEST_METAS, harvestMetas},
    {GET_FARM_HORSE_METAS, horseMetas}, {GET_FARM_QUEST_METAS, questMetas},
    {GET_FARM_RECIPE_LIST, recipes},
};

}  // namespace

Table catalogueReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
