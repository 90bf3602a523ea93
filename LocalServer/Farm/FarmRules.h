// The rules of a farm, as plain functions over a plain state: levels, growth on the server's clock, sowing and
// harvesting, and the farm that a newcomer starts with. Times are seconds on the server's clock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LocalServer/Farm/FarmCatalogue.h"

namespace tovin::server::farm {

// The grid is 30 cells a side; a cell's index is x + 30 * y.
inline constexpr int kSide = 30;

struct Item {
    std::int64_t id = 0;
    int type = 0;
    int metaId = 0;
    int cell = 0;
    // When the running upgrade began; 0 when none runs.
    std::int64_t upgradeStart = 0;
    // A weapon workshop's production slots.
    int slotExpand = 1;

    // Battles: the shield that keeps a barn safe, and until when.
    int shieldMetaId = 0;
    std::int64_t shieldUntil = 0;
};

// A weapon being made in a workshop, from its start to its end.
struct Task {
    std::int64_t id = 0;
    std::int64_t workshopId = 0;
    int recipeId = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    // The owner has been told that it ended.
    bool announced = false;
};

// The soil of a plot item, whose id is the plot's land id.
struct Plot {
    std::int64_t id = 0;
    std::int64_t landId = 0;
    int seedMetaId = 0;
    std::int64_t seedTime = 0;
    // What a harvest would bring, as sown.
    int harvest = 0;
    // The friend who last reaped it for the owner, until the owner sows again; 0 for none.
    int helperId = 0;
};

// A foal in a barn. Each time is when that meal, training or sleep ends; 0 when none ran.
struct Foal {
    std::int64_t id = 0;
    std::int64_t barnId = 0;
    int metaId = 0;
    std::int64_t exp = 0;
    std::int64_t lastEat = 0;
    std::int64_t digestedAt = 0;
    int cropMetaId = 0;
    std::int64_t lastTrain = 0;
    std::int64_t trainedAt = 0;
    int toolMetaId = 0;
    std::int64_t lastSleep = 0;
    std::int64_t awakeAt = 0;
    // When it came into the barn, and when it grew up and might leave for the stable (0 while it grows).
    std::int64_t bornTime = 0;
    std::int64_t grownTime = 0;
    // The friends who fed or trained it since its owner last looked, each once.
    std::vector<int> helpers;
};

enum class Growth { Empty, Sown, Growing, Ripe, Ill };

struct Level {
    int level = 1;
    std::int64_t lastExp = 0;
    std::int64_t nextExp = 0;
};

// Counts by meta id.
using Stock = std::map<int, int>;

// A player's progress on one achievement; the times are 0 until it is done and until its reward is claimed.
struct Quest {
    std::int64_t id = 0;
    int metaId = 0;
    int progress = 0;
    std::int64_t doneTime = 0;
    std::int64_t checkedTime = 0;
};

struct Farm {
    int userId = 0;
    std::int64_t exp = 0;
    std::vector<Item> items;
    std::vector<Plot> plots;
    std::vector<Foal> foals;
    Stock seeds;
    Stock crops;
    // Tools by their meta id; their type comes from the catalogue.
    Stock tools;
    std::vector<int> landsUnlocked;
    // The layout document, as the client stores it.
    std::string layout;
    // 1 lets friends help on the farm.
    int lock = 0;
    bool online = true;

    // The shop's part: the farm's achievements.
    std::vector<Quest> quests;

    std::vector<Task> tasks;
};

// The experience that reaching a level takes: 0 for level 1, 100 for 2, 300 for 3, 600 for 4.
std::int64_t expForLevel(int level);
Level levelOf(std::int64_t exp);

Growth growthOf(const Plot& plot, std::int64_t now);
// What a harvest brings now: the sown count, fewer once ill, nothing before it is ripe.
int yieldOf(const Plot& plot, std::int64_t now);

// The storehouse's room, and what fills it.
int capacityOf(const Farm& farm);
int stored(const Farm& farm);

Plot* findPlot(Farm& farm, std::int64_t plotId);

enum class Refusal {
    None,
    NoSuchPlot,
    AlreadySown,
    NoSeed,
    NotRipe,
    StorageFull,
    NoTool,
    Locked,
    NoSuchFoal,
    NoCrop,
    FoalBusy,
    FoalNotFed,
};

struct Outcome {
    Refusal refusal = Refusal::None;
    int exp = 0;
    // The crop's meta id and count, for a harvest.
    int metaId = 0;
    int count = 0;
};

inline constexpr int kSowingExp = 1;
inline constexpr int kExpPerCrop = 2;

Outcome sow(Farm& farm, std::int64_t plotId, int seedMetaId, std::int64_t now);
// Moves an item to another anchor cell: its footprint must lie on the grid, leave cell 0 free, and cover no other
// item. Cell -1 takes it off the farm: a decoration goes into the storehouse, a barn or a field is pulled down. A
// barn's foals move into the farm's other barns first; a barn whose foals have nowhere to go stays.
bool moveItem(Farm& farm, std::int64_t itemId, int cell);
// Whether the footprint of an item on the farm, a building, a field or a decoration, covers the cell.
bool isCovered(const Farm& farm, int cell);
Outcome harvest(Farm& farm, std::int64_t plotId, std::int64_t now);
// A friend reaps a ripe field of an owner who lets friends help: the crop goes into the helper's storehouse, the
// experience to the helper, and the owner's field is bare again, marked with the helper.
Outcome harvestForFriend(Farm& helper, Farm& owner, std::int64_t plotId, std::int64_t now);
// A foal eats when it has digested its last meal and is neither asleep nor training; it then digests for the crop's
// time and grows by the crop's experience. Training needs a foal that is digesting, and takes the bar's time.
// Whoever tends it pays from their own storehouse and earns one point of experience: the owner, or a friend helping
// (the same farm may be both).
Outcome feedFoal(Farm& owner, Farm& tender, std::int64_t foalId, int cropMetaId, std::int64_t now);
Outcome trainFoal(Farm& owner, Farm& tender, std::int64_t foalId, int toolMetaId, std::int64_t now);
// A foal that is doing nothing lies down for a while.
Outcome sleepFoal(Farm& farm, std::int64_t foalId, std::int64_t now);
Foal* findFoal(Farm& farm, std::int64_t foalId);
// Notes the second at which the foal reached its breed's full experience, once.
void noteGrown(Foal& foal, std::int64_t now);
// What a foal is still waiting for, and ending it now.
enum class FoalWait { Meal, Training, Sleep };
std::int64_t foalWaitLeft(const Foal& foal, FoalWait wait, std::int64_t now);
void endFoalWait(Foal& foal, FoalWait wait, std::int64_t now);
inline constexpr int kTendingExp = 1;
inline constexpr std::int64_t kSleepSeconds = 300;
// One use of a tool, by its meta id.
Outcome useTool(Farm& farm, int toolMetaId);

// The locked lands around the farm, by their ids. Each level of the farmhouse opens two of them to be bought, and
// each costs 5000 KEN more than the last.
inline constexpr int kFirstLand = 3001;
inline constexpr int kLastLand = 3010;
inline constexpr int kLandsPerHouseLevel = 2;
inline constexpr std::int64_t kLandPriceStep = 5000;
// The price of the next land; negative, the house level that the next land needs.
std::int64_t landPrice(const Farm& farm);
// False when the land is not one of the farm's, is owned already, or needs a bigger house.
bool buyLand(Farm& farm, int landId);

Item* findItem(Farm& farm, std::int64_t itemId);

// Ending a wait early costs this much KEN a started minute; the lobby tells the client the same rate.
inline constexpr std::int64_t kHurryKenPerMinute = 1;
inline constexpr std::int64_t kHurrySecondsPerMinute = 60;
// The KEN that ends a wait of that many seconds.
std::int64_t hurryPrice(std::int64_t seconds);
// How long a field still has to grow; 0 when it is not growing.
std::int64_t growthLeft(const Plot& plot, std::int64_t now);
// Makes a growing field ripe now, as though it had been sown that much earlier.
void ripenNow(Plot& plot, std::int64_t now);

// Hands out ids that no other farm uses, after the last one handed out before, if any.
class IdSource {
public:
    explicit IdSource(std::int64_t last = 0) : last_(std::max(last, kBeforeFirst)) {}

    std::int64_t next() { return ++last_; }
    std::int64_t last() const { return last_; }

private:
    static constexpr std::int64_t kBeforeFirst = 1000;

    std::int64_t last_;
};

// Level 1 with a house, a storehouse, a market stall, a barn and three plots, the first of them ripe; a few seeds and
// crops to begin with.
Farm newFarm(int userId, IdSource& ids, std::int64_t now);
// A computer player's farm, further on than a newcomer's: more fields, sown at different times, and a few levels up.
// Every other one is an offline friend's that lets friends help.
Farm computerFarm(int userId, int rank, IdSource& ids, std::int64_t now);

}  // namespace tovin::server::farm
