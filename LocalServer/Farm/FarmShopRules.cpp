/*
 * Decides what a farm may buy, upgrade or claim, and applies it. The offer functions only read the
 * farm and give a refusal or a price; payment is left to the caller. addPack, placeBuilding and
 * startUpgrade then make the change without checking again, so an accepted offer must come first.
 * An upgrade is timed by Item::upgradeStart, 0 when none runs, and takes effect only in
 * finishUpgrades or hurryUpgrade. Quests pass from openQuests through advanceQuests to claimQuest,
 * marked by doneTime and checkedTime.
 */
#include "LocalServer/Farm/FarmShopRules.h"

#include <algorithm>

namespace tovin::server::farm {
namespace {

// Farms refer to these rows by meta id. A quest whose row is gone no longer advances and cannot be
// claimed; a row with a new id reaches a farm when openQuests next runs.
const QuestMeta kQuests[] = {
    {1,
     {"Full sacks", "Buy 20 seeds of any kind.", "Bao đầy hạt", "Mua 20 hạt giống bất kỳ.", "满袋种子",
      "购买任意20颗种子。", "Volle Säcke", "Kaufe 20 Samen beliebiger Art."},
     kind::Seed,
     0,
     20,
     300,
     40,
     {{kind::Seed, 602, 5}},
     {{kind::Hammer, 2101, 1}}},
    {2,
     {"More fields", "Lay out 2 new fields.", "Thêm ruộng", "Làm thêm 2 thửa ruộng.", "更多田地", "开辟2块新田地。",
      "Mehr Felder", "Lege 2 neue Felder an."},
     kind::Plot,
     0,
     2,
     200,
     30,
     {{kind::Seed, 603, 3}},
     {}},
    {3,
     {"Tool shed", "Buy 5 tools.", "Kho dụng cụ", "Mua 5 dụng cụ.", "工具棚", "购买5件工具。", "Geräteschuppen",
      "Kaufe 5 Werkzeuge."},
     kind::Hammer,
     0,
     5,
     150,
     20,
     {},
     {{kind::Axe, 2901, 1}, {kind::Shovel, 2801, 1}}},
};

bool isTool(int type) {
    return type >= kind::Hammer && type <= kind::Dumbbell;
}

// Tools of every kind count towards a quest that asks for hammers.
bool counts(const QuestMeta& meta, int type, int metaId) {
    // Quest 3 asks for hammers with meta id 0, so an axe counts towards it too, while a seed does
    // not.
    const bool sameType = meta.requiredType == type || (meta.requiredType == kind::Hammer && isTool(type));
    return sameType && (meta.requiredMetaId == 0 || meta.requiredMetaId == metaId);
}

// Only things take room, not KEN or experience: quest 1 needs 5 + 1 = 6 places.
int rewardRoom(const QuestMeta& meta) {
    int total = 0;
    for (const auto& list : {&meta.seeds, &meta.tools}) {
        for (const auto& [type, metaId, count] : *list) total += count;
    }
    return total;
}

}  // namespace

Offer offerPack(const Farm& farm, int type, int metaId, int count) {
    std::int64_t unitPrice = 0;
    int shopLevel = 0;
    if (type == kind::Seed) {
        const auto* seed = findSeed(metaId);
        if (!seed) return {ShopRefusal::UnknownGoods};
        unitPrice = seed->price;
        shopLevel = seed->shopLevel;
    } else {
        const auto* tool = findTool(metaId);
        if (!tool || tool->type != type) return {ShopRefusal::UnknownGoods};
        unitPrice = tool->price;
        shopLevel = tool->shopLevel;
    }
    if (count < 1 || count > kLargestPack) return {ShopRefusal::BadCount};
    if (levelOf(farm.exp).level < shopLevel) return {ShopRefusal::LevelTooLow};
    // Filling the storehouse exactly is allowed: with 95 of 100 places taken, a pack of 5 passes
    // and one of 6 does not.
    if (stored(farm) + count > capacityOf(farm)) return {ShopRefusal::StorageFull};
    return {ShopRefusal::None, unitPrice * count};
}

int addPack(Farm& farm, int type, int metaId, int count) {
    Stock& stock = type == kind::Seed ? farm.seeds : farm.tools;
    return stock[metaId] += count;
}

Offer offerBuilding(const Farm& farm, int metaId, int type, int cell) {
    const auto* meta = findBuilding(metaId);
    if (!meta || meta->type != type) return {ShopRefusal::UnknownGoods};
    if (!meta->onShop) return {ShopRefusal::NotOnSale};
    if (levelOf(farm.exp).level < meta->shopLevel) return {ShopRefusal::LevelTooLow};
    // A purchase stands on the map; off it, a move would store or delete the thing rather than place it.
    if (cell < 0) return {ShopRefusal::NoRoom};
    // Tried on a copy, so the rules of moving decide where it fits.
    Farm trial = farm;
    // The id -1 only lets moveItem find the thing in the copy, and the cell -1 says it is not
    // placed yet. The real id comes from placeBuilding.
    trial.items.push_back({-1, type, metaId, -1});
    if (!moveItem(trial, -1, cell)) return {ShopRefusal::NoRoom};
    return {ShopRefusal::None, meta->price};
}

const Item& placeBuilding(Farm& farm, IdSource& ids, int metaId, int cell) {
    const auto* meta = findBuilding(metaId);
    const int type = meta ? meta->type : 0;
    farm.items.push_back({ids.next(), type, metaId, cell});
    // The plot gets its own id and is tied to the field by the item's id, so the item has to be
    // added first.
    if (type == kind::Plot) farm.plots.push_back({ids.next(), farm.items.back().id});
    return farm.items.back();
}

Offer offerUpgrade(const Farm& farm, std::int64_t itemId, std::int64_t now) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    if (found == farm.items.end()) return {ShopRefusal::UnknownGoods};
    const auto* meta = findBuilding(found->metaId);
    const auto* next = meta ? findBuilding(meta->upgradeMetaId) : nullptr;
    if (!next) return {ShopRefusal::HighestLevel};
    // With a start at 1000 and 600 seconds to run, the item is busy at 1599 but not at 1600. Until
    // finishUpgrades has run, it still has its old meta id and would be offered the same level
    // again, so finish the due upgrades first.
    if (found->upgradeStart > 0 && found->upgradeStart + meta->upgradeSeconds > now) return {ShopRefusal::Busy};
    if (levelOf(farm.exp).level < next->shopLevel) return {ShopRefusal::LevelTooLow};
    return {ShopRefusal::None, next->price};
}

void startUpgrade(Farm& farm, std::int64_t itemId, std::int64_t now) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    if (found != farm.items.end()) found->upgradeStart = now;
}

void finishUpgrades(Farm& farm, std::int64_t now) {
    for (Item& item : farm.items) {
        const auto* meta = findBuilding(item.metaId);
        if (item.upgradeStart <= 0 || !meta || !meta->upgradeMetaId) continue;
        if (item.upgradeStart + meta->upgradeSeconds > now) continue;
        item.metaId = meta->upgradeMetaId;
        // Without this reset the old start would count for the next level as well, and a later
        // call could raise the building again.
        item.upgradeStart = 0;
    }
}

std::int64_t upgradeLeft(const Farm& farm, std::int64_t itemId, std::int64_t now) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    const auto* meta = found == farm.items.end() ? nullptr : findBuilding(found->metaId);
    if (!meta || found->upgradeStart <= 0) return 0;
    return std::max<std::int64_t>(0, found->upgradeStart + meta->upgradeSeconds - now);
}

void hurryUpgrade(Farm& farm, std::int64_t itemId, std::int64_t now) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    const auto* meta = found == farm.items.end() ? nullptr : findBuilding(found->metaId);
    if (!meta || found->upgradeStart <= 0) return;
    // Backdating makes the end fall exactly on now, which finishUpgrades takes as over: for 600
    // seconds hurried at 5000, the start becomes 4400. The new start must stay above 0, or the
    // upgrade would count as not running. Other due upgrades of the farm finish in the same call.
    found->upgradeStart = now - meta->upgradeSeconds;
    finishUpgrades(farm, now);
}

std::span<const QuestMeta> questMetas() {
    return kQuests;
}

const QuestMeta* findQuestMeta(int metaId) {
    const auto found = std::ranges::find(kQuests, metaId, &QuestMeta::metaId);
    return found == std::end(kQuests) ? nullptr : &*found;
}

bool openQuests(Farm& farm, IdSource& ids) {
    bool opened = false;
    for (const auto& meta : kQuests) {
        // Claimed quests stay in the farm's list, so they are found here and not given again.
        if (findQuest(farm, meta.metaId)) continue;
        farm.quests.push_back({ids.next(), meta.metaId});
        opened = true;
    }
    return opened;
}

std::vector<QuestStep> advanceQuests(Farm& farm, int type, int metaId, int amount, std::int64_t now) {
    std::vector<QuestStep> steps;
    for (Quest& quest : farm.quests) {
        const auto* meta = findQuestMeta(quest.metaId);
        if (!meta || quest.checkedTime > 0 || !counts(*meta, type, metaId)) continue;
        // Progress goes on past the requirement until the reward is claimed; the quest is done once.
        quest.progress += amount;
        // True for one step only. At 4 of 5, a pack of 3 brings 7 and finishes the quest; 2 more
        // bring 9, with done false.
        const bool done = quest.doneTime == 0 && quest.progress >= meta->requirement;
        if (done) quest.doneTime = now;
        steps.push_back({quest.metaId, done});
    }
    return steps;
}

Quest* findQuest(Farm& farm, int questMetaId) {
    const auto found = std::ranges::find(farm.quests, questMetaId, &Quest::metaId);
    return found == farm.quests.end() ? nullptr : &*found;
}

Claim claimQuest(Farm& farm, int questMetaId, std::int64_t now) {
    Quest* quest = findQuest(farm, questMetaId);
    const auto* meta = findQuestMeta(questMetaId);
    if (!quest || !meta) return {ShopRefusal::NoQuest};
    if (quest->doneTime <= 0 || quest->checkedTime > 0) return {ShopRefusal::NotDone};
    // Nothing has changed up to here, so a refused quest stays done and can be claimed once there
    // is room.
    if (stored(farm) + rewardRoom(*meta) > capacityOf(farm)) return {ShopRefusal::StorageFull};
    quest->checkedTime = now;
    for (const auto& [type, metaId, count] : meta->seeds) farm.seeds[metaId] += count;
    for (const auto& [type, metaId, count] : meta->tools) farm.tools[metaId] += count;
    farm.exp += meta->exp;
    return {ShopRefusal::None, meta->ken, meta->exp};
}

}  // namespace tovin::server::farm
