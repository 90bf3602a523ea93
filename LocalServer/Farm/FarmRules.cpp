/*
 * Holds the rules by which a farm changes: sowing and reaping, tending foals, placing buildings,
 * buying land, and making new farms. Little is stored as a state; plots and foals keep times, and
 * their stage or rest is worked out from those and the `now` passed in. Actions test everything
 * before they change anything, so a refused one leaves the goods, experience and times as they
 * were. When a friend acts on another's farm, the plot or foal is the owner's, while the goods and
 * the experience are the friend's.
 */
#include "LocalServer/Farm/FarmRules.h"

#include <algorithm>

#include "LocalServer/Farm/FarmFoalRules.h"

namespace tovin::server::farm {
namespace {

constexpr int kMaxLevel = 999;

// Packs a column and row into one number; footprintOf takes it apart again with % and /.
constexpr int cellAt(int x, int y) {
    return x + kSide * y;
}

struct Footprint {
    int x;
    int y;
    int width;
    int height;

    // Edges that only touch do not overlap: a house at column 7, 4 wide, ends before column 11, so
    // a neighbour may start there.
    bool overlaps(const Footprint& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

// Takes the cell apart from the item, so that a move can be tried before the item's own cell
// changes. An item without a catalogue row takes up one cell.
Footprint footprintOf(const Item& item, int cell) {
    const auto* meta = findBuilding(item.metaId);
    return {cell % kSide, cell / kSide, meta ? meta->width : 1, meta ? meta->height : 1};
}

}  // namespace

// Levels 1, 2, 3 and 4 start at 0, 100, 300 and 600. Levels outside the range are clamped to its
// ends.
std::int64_t expForLevel(int level) {
    const std::int64_t l = std::clamp(level, 1, kMaxLevel);
    return 50 * l * (l - 1);
}

// Gives the level with its own threshold and the next one: 350 experience is level 3, between 300
// and 600. At the highest level both thresholds are equal, because the next level is clamped.
Level levelOf(std::int64_t exp) {
    int level = 1;
    while (level < kMaxLevel && expForLevel(level + 1) <= exp) ++level;
    return {level, expForLevel(level), expForLevel(level + 1)};
}

// Tests the latest stage first, so each test needs only its lower bound. Wheat is sown until 60
// seconds, growing until 120, ripe until 720, then ill.
Growth growthOf(const Plot& plot, std::int64_t now) {
    const auto* seed = findSeed(plot.seedMetaId);
    if (!seed) return Growth::Empty;
    const std::int64_t elapsed = now - plot.seedTime;
    if (elapsed >= seed->growSeconds + seed->illSeconds) return Growth::Ill;
    if (elapsed >= seed->growSeconds) return Growth::Ripe;
    if (elapsed >= seed->growSeconds / 2) return Growth::Growing;
    return Growth::Sown;
}

int yieldOf(const Plot& plot, std::int64_t now) {
    switch (growthOf(plot, now)) {
        case Growth::Ripe: return plot.harvest;
        // An ill crop never gives more than the plot would have given ripe. The seed is not null,
        // since growthOf calls a plot ill only when it found its seed.
        case Growth::Ill: return std::min(plot.harvest, findSeed(plot.seedMetaId)->illHarvest);
        default: return 0;
    }
}

int capacityOf(const Farm& farm) {
    int capacity = 0;
    for (const Item& item : farm.items) {
        if (item.type != kind::Storage) continue;
        if (const auto* meta = findBuilding(item.metaId)) capacity += meta->capacity;
    }
    return capacity;
}

// Seeds, crops and tools share the one capacity that the storehouses add up to; buildings and
// foals take none of it.
int stored(const Farm& farm) {
    int total = 0;
    for (const Stock* stock : {&farm.seeds, &farm.crops, &farm.tools}) {
        for (const auto& [metaId, count] : *stock) total += count;
    }
    return total;
}

// The pointer is into the farm's vector and must not be kept across a change to the list of plots.
Plot* findPlot(Farm& farm, std::int64_t plotId) {
    const auto found = std::ranges::find(farm.plots, plotId, &Plot::id);
    return found == farm.plots.end() ? nullptr : &*found;
}

Outcome sow(Farm& farm, std::int64_t plotId, int seedMetaId, std::int64_t now) {
    Plot* plot = findPlot(farm, plotId);
    const auto* seed = findSeed(seedMetaId);
    if (!plot) return {Refusal::NoSuchPlot};
    if (plot->seedMetaId != 0) return {Refusal::AlreadySown};
    // Reading the count with [] adds a zero entry when there is none, which changes no total; the
    // seed test comes first, so unknown ids add nothing.
    if (!seed || farm.seeds[seedMetaId] < 1) return {Refusal::NoSeed};
    --farm.seeds[seedMetaId];
    plot->seedMetaId = seedMetaId;
    plot->seedTime = now;
    // The yield is fixed at sowing and kept in the plot, where reaping reads it.
    plot->harvest = seed->harvest;
    // The owner has seen who helped there.
    plot->helperId = 0;
    farm.exp += kSowingExp;
    return {Refusal::None, kSowingExp};
}

Outcome harvest(Farm& farm, std::int64_t plotId, std::int64_t now) {
    Plot* plot = findPlot(farm, plotId);
    if (!plot) return {Refusal::NoSuchPlot};
    const int count = yieldOf(*plot, now);
    if (count < 1) return {Refusal::NotRipe};
    // All or nothing: with 58 of 60 places used, 4 wheat are refused and stay in the field.
    if (stored(farm) + count > capacityOf(farm)) return {Refusal::StorageFull};
    // Read before the plot is reset to its two ids, which clears the seed.
    const int metaId = plot->seedMetaId;
    farm.crops[metaId] += count;
    *plot = Plot{plot->id, plot->landId};
    const int exp = kExpPerCrop * count;
    farm.exp += exp;
    return {Refusal::None, exp, metaId, count};
}

Outcome harvestForFriend(Farm& helper, Farm& owner, std::int64_t plotId, std::int64_t now) {
    // A lock of 1 is what opens a farm to friends; an owner must use the ordinary harvest.
    if (owner.lock != 1 || owner.userId == helper.userId) return {Refusal::Locked};
    Plot* plot = findPlot(owner, plotId);
    if (!plot) return {Refusal::NoSuchPlot};
    const int count = yieldOf(*plot, now);
    if (count < 1) return {Refusal::NotRipe};
    // The helper's storehouse must have the room, as the crop goes there.
    if (stored(helper) + count > capacityOf(helper)) return {Refusal::StorageFull};
    const int metaId = plot->seedMetaId;
    helper.crops[metaId] += count;
    *plot = Plot{plot->id, plot->landId};
    // Must follow the reset, which would wipe it. The mark stays until the owner sows there again.
    plot->helperId = helper.userId;
    const int exp = kExpPerCrop * count;
    helper.exp += exp;
    return {Refusal::None, exp, metaId, count};
}

// Keeps the first moment of full growth: a time already set is not replaced, and 0 means not grown
// yet.
void noteGrown(Foal& foal, std::int64_t now) {
    const auto* meta = findFoal(foal.metaId);
    if (foal.grownTime == 0 && meta && foal.exp >= meta->fullExp) foal.grownTime = now;
}

Foal* findFoal(Farm& farm, std::int64_t foalId) {
    const auto found = std::ranges::find(farm.foals, foalId, &Foal::id);
    return found == farm.foals.end() ? nullptr : &*found;
}

namespace {

// Digestion is left out on purpose of the callers: feeding and sleep need it over, training needs
// it still running.
bool resting(const Foal& foal, std::int64_t now) {
    return now < foal.awakeAt || now < foal.trainedAt;
}

// A foal grows up to its breed's full experience, no further.
void grow(Foal& foal, std::int64_t exp, std::int64_t now) {
    const auto* meta = findFoal(foal.metaId);
    // At 495 of 500, a gain of 20 ends at 500. The time of growth is noted right after, from the
    // new experience.
    foal.exp = meta ? std::min(meta->fullExp, foal.exp + exp) : foal.exp + exp;
    noteGrown(foal, now);
}

// A friend who tends the foal is listed once, for its owner to see in the barn.
void noteHelper(Foal& foal, const Farm& owner, const Farm& tender) {
    if (tender.userId != owner.userId && std::ranges::count(foal.helpers, tender.userId) == 0) {
        foal.helpers.push_back(tender.userId);
    }
}

}  // namespace

// Owner and tender may be the same farm. The owner's lock is not tested here, so a caller acting
// for a friend must do so.
Outcome feedFoal(Farm& owner, Farm& tender, std::int64_t foalId, int cropMetaId, std::int64_t now) {
    Foal* foal = findFoal(owner, foalId);
    const auto* crop = findSeed(cropMetaId);
    if (!foal) return {Refusal::NoSuchFoal};
    if (now < foal->digestedAt || resting(*foal, now)) return {Refusal::FoalBusy};
    if (!crop || tender.crops[cropMetaId] < 1) return {Refusal::NoCrop};
    --tender.crops[cropMetaId];
    foal->lastEat = now;
    // Opens the span in which the foal can be trained and closes it to another meal.
    foal->digestedAt = now + crop->eatenSeconds;
    foal->cropMetaId = cropMetaId;
    grow(*foal, crop->eatenExp, now);
    noteHelper(*foal, owner, tender);
    tender.exp += kTendingExp;
    // The last value is how many of the crop the tender has left.
    return {Refusal::None, kTendingExp, cropMetaId, tender.crops[cropMetaId]};
}

Outcome trainFoal(Farm& owner, Farm& tender, std::int64_t foalId, int toolMetaId, std::int64_t now) {
    Foal* foal = findFoal(owner, foalId);
    const auto* tool = findTool(toolMetaId);
    if (!foal) return {Refusal::NoSuchFoal};
    // Training must start while the meal is being digested but may outlast it: fed wheat at 0 and
    // trained at 50, the foal has digested at 60 and is free at 350.
    if (now >= foal->digestedAt) return {Refusal::FoalNotFed};
    if (resting(*foal, now)) return {Refusal::FoalBusy};
    if (!tool || tender.tools[toolMetaId] < 1) return {Refusal::NoTool};
    --tender.tools[toolMetaId];
    foal->lastTrain = now;
    foal->trainedAt = now + tool->usedSeconds;
    foal->toolMetaId = toolMetaId;
    grow(*foal, tool->usedExp, now);
    noteHelper(*foal, owner, tender);
    tender.exp += kTendingExp;
    return {Refusal::None, kTendingExp, toolMetaId, tender.tools[toolMetaId]};
}

namespace {

// A template so that one switch serves both callers: a const foal gives a reference to read, a
// mutable one a reference to write.
template <class AnyFoal>
auto& endOf(AnyFoal& foal, FoalWait wait) {
    switch (wait) {
        case FoalWait::Meal: return foal.digestedAt;
        case FoalWait::Training: return foal.trainedAt;
        default: return foal.awakeAt;
    }
}

}  // namespace

std::int64_t foalWaitLeft(const Foal& foal, FoalWait wait, std::int64_t now) {
    return std::max<std::int64_t>(0, endOf(foal, wait) - now);
}

// The minimum leaves a wait that is already over where it was. Ending a meal's wait also ends the
// chance to train, since the foal then counts as not fed.
void endFoalWait(Foal& foal, FoalWait wait, std::int64_t now) {
    auto& end = endOf(foal, wait);
    end = std::min(end, now);
}

Outcome sleepFoal(Farm& farm, std::int64_t foalId, std::int64_t now) {
    Foal* foal = findFoal(farm, foalId);
    if (!foal) return {Refusal::NoSuchFoal};
    if (now < foal->digestedAt || resting(*foal, now)) return {Refusal::FoalBusy};
    foal->lastSleep = now;
    foal->awakeAt = now + kSleepSeconds;
    return {};
}

// Looks up with find, so asking for a tool never held adds no entry. It earns no experience.
Outcome useTool(Farm& farm, int toolMetaId) {
    const auto held = farm.tools.find(toolMetaId);
    if (held == farm.tools.end() || held->second < 1) return {Refusal::NoTool};
    --held->second;
    return {Refusal::None, 0, toolMetaId, held->second};
}

bool moveItem(Farm& farm, std::int64_t itemId, int cell) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    if (found == farm.items.end()) return false;
    // Cell -1 means taking the item off the map. A decoration stays in the list to be placed
    // again, a barn or plot is gone for good, and other types refuse.
    if (cell == -1) {
        if (found->type == kind::Decoration) {
            found->cell = -1;
        } else if (found->type == kind::Barn || found->type == kind::Plot) {
            // No foal is left without a barn.
            if (found->type == kind::Barn && !rehouseFoals(farm, itemId)) return false;
            // The field goes with its land, and whatever grows on it. Neither this nor the
            // rehousing touches the item list, so `found` is still valid for the erase.
            std::erase_if(farm.plots, [&](const Plot& plot) { return plot.landId == itemId; });
            farm.items.erase(found);
        } else {
            return false;
        }
        return true;
    }
    const Footprint moved = footprintOf(*found, cell);
    // The far edges are tested because a cell number alone would let a wide building run past the
    // side of the map.
    if (cell <= 0 || moved.x + moved.width > kSide || moved.y + moved.height > kSide) return false;
    for (const Item& other : farm.items) {
        // The item's own old place does not block it, so it can shift by one cell, and items off
        // the map block nothing.
        if (other.id != itemId && other.cell >= 0 && moved.overlaps(footprintOf(other, other.cell))) return false;
    }
    found->cell = cell;
    return true;
}

// Treats the cell as a building of one by one, so cells inside a large building count, not just
// its corner.
bool isCovered(const Farm& farm, int cell) {
    const Footprint point{cell % kSide, cell / kSide, 1, 1};
    return std::ranges::any_of(
        farm.items, [&](const Item& item) { return item.cell >= 0 && point.overlaps(footprintOf(item, item.cell)); });
}

// A positive result is the price of the next land. A negative one is the house level needed, with
// its sign turned: with a level 1 house and its whole allowance bought, it is -2.
std::int64_t landPrice(const Farm& farm) {
    int houseLevel = 1;
    for (const Item& item : farm.items) {
        const auto* meta = item.type == kind::House ? findBuilding(item.metaId) : nullptr;
        if (meta) houseLevel = meta->level;
    }
    const auto owned = static_cast<std::int64_t>(farm.landsUnlocked.size());
    if (owned >= houseLevel * kLandsPerHouseLevel) return -(owned / kLandsPerHouseLevel + 1);
    return kLandPriceStep * (owned + 1);
}

// Takes no payment. A caller must ask the price beforehand, as the land added here raises it.
bool buyLand(Farm& farm, int landId) {
    if (landId < kFirstLand || landId > kLastLand || std::ranges::count(farm.landsUnlocked, landId) > 0) return false;
    if (landPrice(farm) <= 0) return false;
    farm.landsUnlocked.push_back(landId);
    return true;
}

Item* findItem(Farm& farm, std::int64_t itemId) {
    const auto found = std::ranges::find(farm.items, itemId, &Item::id);
    return found == farm.items.end() ? nullptr : &*found;
}

std::int64_t hurryPrice(std::int64_t seconds) {
    if (seconds <= 0) return 0;
    // Adding one less than the divisor makes the whole-number division round up, so a minute begun
    // is paid in full.
    return (seconds + kHurrySecondsPerMinute - 1) / kHurrySecondsPerMinute * kHurryKenPerMinute;
}

std::int64_t growthLeft(const Plot& plot, std::int64_t now) {
    const auto* seed = findSeed(plot.seedMetaId);
    return seed ? std::max<std::int64_t>(0, plot.seedTime + seed->growSeconds - now) : 0;
}

void ripenNow(Plot& plot, std::int64_t now) {
    // Moves the sowing back just far enough to be ripe: wheat sown 30 seconds ago becomes 120. The
    // minimum keeps a crop that is already ripe or ill from turning fresh again.
    if (const auto* seed = findSeed(plot.seedMetaId)) plot.seedTime = std::min(plot.seedTime, now - seed->growSeconds);
}

Farm newFarm(int userId, IdSource& ids, std::int64_t now) {
    Farm farm;
    farm.userId = userId;
    // Does not test for overlaps, so the cells given below must be free by choice.
    const auto build = [&](int type, int metaId, int cell) {
        farm.items.push_back({ids.next(), type, metaId, cell});
        return farm.items.back().id;
    };
    build(kind::House, 801, cellAt(7, 7));
    build(kind::Storage, 1101, cellAt(12, 8));
    build(kind::Market, 1001, cellAt(12, 12));
    build(kind::Barn, 401, cellAt(12, 4));
    for (const int cell : {cellAt(7, 13), cellAt(9, 13), cellAt(8, 15)}) {
        // Braces evaluate from left to right, so the plot draws its id before the land it lies on.
        farm.plots.push_back({ids.next(), build(kind::Plot, 501, cell)});
    }
    // The first plot was sown long enough ago to be ripe, and not so long that it is ill.
    const auto& wheat = seeds().front();
    Plot& ripe = farm.plots.front();
    ripe.seedMetaId = wheat.metaId;
    ripe.seedTime = now - wheat.growSeconds;
    ripe.harvest = wheat.harvest;

    // Gives each seed and tool an entry even at zero. It must come before the gifts below, which
    // it would overwrite.
    for (const auto& seed : seeds()) farm.seeds[seed.metaId] = 0;
    for (const auto& tool : tools()) farm.tools[tool.metaId] = 0;
    farm.seeds[wheat.metaId] = 5;
    farm.seeds[seeds()[1].metaId] = 2;
    farm.crops[wheat.metaId] = 3;
    return farm;
}

// Starts from a new farm and varies it by rank, so the same rank gives the same level, crops and
// foals. Levels run from 3 at rank 0 to 7 at rank 4, then repeat.
Farm computerFarm(int userId, int rank, IdSource& ids, std::int64_t now) {
    Farm farm = newFarm(userId, ids, now);
    farm.exp = expForLevel(3 + rank % 5);
    // Even ranks let friends help and are offline; odd ranks are the reverse.
    farm.lock = rank % 2 == 0 ? 1 : 0;
    farm.online = farm.lock != 1;
    const auto plant = [&](int cell, const SeedMeta& seed, std::int64_t sownAgo) {
        const std::int64_t landId = ids.next();
        farm.items.push_back({landId, kind::Plot, 501, cell});
        farm.plots.push_back({ids.next(), landId, seed.metaId, now - sownAgo, seed.harvest});
    };
    const auto all = seeds();
    for (int i = 0; i < 6; ++i) {
        const auto& seed = all[(i + rank) % all.size()];
        // Ripe, growing and just sown in turn.
        const std::int64_t ago = i % 3 == 0 ? seed.growSeconds : i % 3 == 1 ? seed.growSeconds / 2 : 5;
        // Two rows of three with a gap between: plot 4 lands at column 15, row 19.
        plant(cellAt(13 + i % 3 * 2, 17 + i / 3 * 2), seed, ago);
    }
    // Two foals in the barn: one hungry, one asleep, or fed and training.
    const std::int64_t barnId = std::ranges::find(farm.items, kind::Barn, &Item::type)->id;
    const auto& breeds = foals();
    for (int i = 0; i < 2; ++i) {
        // At rank 7 this is 520, past the 500 of a grown foal, so noteGrown marks it at once.
        Foal foal{ids.next(), barnId, breeds[(i + rank) % breeds.size()].metaId, 100 + 60 * rank};
        foal.bornTime = now;
        noteGrown(foal, now);
        // Only the second foal gets rest times; the first keeps its defaults and so is the hungry
        // one.
        if (i == 1 && rank % 2 == 0) {
            foal.lastSleep = now - 30;
            foal.awakeAt = now + kSleepSeconds;
        } else if (i == 1) {
            foal.lastEat = now - 10;
            foal.digestedAt = now + 120;
            foal.lastTrain = now - 10;
            foal.trainedAt = now + 200;
        }
        farm.foals.push_back(foal);
    }
    for (Plot& plot : farm.plots) {
        // Fills the two fields a new farm leaves bare with a half-grown crop; the others are
        // already sown.
        if (plot.seedMetaId == 0) {
            plot.seedMetaId = all[rank % all.size()].metaId;
            plot.seedTime = now - all[rank % all.size()].growSeconds / 2;
            plot.harvest = all[rank % all.size()].harvest;
        }
    }
    return farm;
}

}  // namespace tovin::server::farm
