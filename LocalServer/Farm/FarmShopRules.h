// The farm shop's rules, as plain functions over a farm: packs of seeds and tools, new buildings and fields, and the
// achievements whose rewards the player claims. Prices are in KEN; times are seconds on the server's clock.
#pragma once

#include <span>

#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm {

enum class ShopRefusal {
    None,
    UnknownGoods,
    NotOnSale,
    LevelTooLow,
    BadCount,
    StorageFull,
    NoRoom,
    NoQuest,
    NotDone,
    HighestLevel,
    Busy,
};

// A pack is at least one and at most this many.
inline constexpr int kLargestPack = 10;

struct Offer {
    ShopRefusal refusal = ShopRefusal::None;
    std::int64_t price = 0;
};

// A pack of seeds (type 6) or of tools, priced for that farm; nothing is taken or given.
Offer offerPack(const Farm& farm, int type, int metaId, int count);
// Adds the pack and gives the new count held.
int addPack(Farm& farm, int type, int metaId, int count);

// A building, a field or a decoration to stand with its anchor at that cell.
Offer offerBuilding(const Farm& farm, int metaId, int type, int cell);
// Puts it there; a field gets its empty plot, whose id is also fresh. Gives the new item.
const Item& placeBuilding(Farm& farm, IdSource& ids, int metaId, int cell);

// The next level of a placed building, priced as the shop shows it: the next level's own price. It may start once
// the farm has that level's shop level and while no upgrade of it runs, the farmhouse's too, as its panel shows.
Offer offerUpgrade(const Farm& farm, std::int64_t itemId, std::int64_t now);
void startUpgrade(Farm& farm, std::int64_t itemId, std::int64_t now);
// Buildings whose upgrade time has passed become their next level.
void finishUpgrades(Farm& farm, std::int64_t now);
// How long the item's running upgrade still takes; 0 when none runs.
std::int64_t upgradeLeft(const Farm& farm, std::int64_t itemId, std::int64_t now);
// Ends the running upgrade now.
void hurryUpgrade(Farm& farm, std::int64_t itemId, std::int64_t now);

// What an achievement asks and pays. A requirement on meta id 0 counts every thing of that type.
struct QuestMeta {
    int metaId;
    Names names;
    int requiredType;
    int requiredMetaId;
    int requirement;
    int ken;
    int exp;
    // Seeds and crops, then tools: (type, meta id, count).
    std::vector<std::tuple<int, int, int>> seeds;
    std::vector<std::tuple<int, int, int>> tools;
};

std::span<const QuestMeta> questMetas();
const QuestMeta* findQuestMeta(int metaId);

// Gives every achievement that the farm has not been set yet; returns whether it gave any.
bool openQuests(Farm& farm, IdSource& ids);
struct QuestStep {
    int metaId;
    // The step that reached the requirement.
    bool done;
};

// Counts `amount` things of that kind towards every unclaimed quest that asks for them, also past its requirement.
std::vector<QuestStep> advanceQuests(Farm& farm, int type, int metaId, int amount, std::int64_t now);

struct Claim {
    ShopRefusal refusal = ShopRefusal::None;
    int ken = 0;
    int exp = 0;
};

// Marks a done quest claimed and hands over its experience and things; the KEN is the caller's to pay. A quest is
// claimed once; a reward that would overfill the storehouse waits.
Claim claimQuest(Farm& farm, int questMetaId, std::int64_t now);
Quest* findQuest(Farm& farm, int questMetaId);

}  // namespace tovin::server::farm
