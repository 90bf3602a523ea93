// The rules of a farm battle, as plain functions over plain records: what may be destroyed, the stars and the loot
// it brings, the losses that the attacker reports and how far they are believed, when an abandoned battle lapses,
// and what a computer player's raid takes. Times are seconds on the server's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LocalServer/Core/Random.h"
#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm::battle {

// The kinds of thing that a battle reports, as the client numbers them.
namespace target {
inline constexpr int Horse = 1;
// A plot is reported by its soil's id.
inline constexpr int Plot = 3;
inline constexpr int Barn = 4;
inline constexpr int Defender = 31;
inline constexpr int Workshop = 32;
}  // namespace target

// Weapons by their type.
namespace weapon {
inline constexpr int Bomb = 101;
inline constexpr int Ice = 102;
inline constexpr int Cloud = 103;
inline constexpr int Healing = 104;
inline constexpr int Shield = 105;
}  // namespace weapon

// What the client shows for the stars of a reward.
inline constexpr int kStarReward = 43;
inline constexpr int kMostStars = 3;

inline constexpr int kSearchPrice = 100;
inline constexpr int kWaitSeconds = 30;
inline constexpr int kBattleSeconds = 180;
// How long after its clocks have run out a battle that nobody ended still takes its result.
inline constexpr int kGraceSeconds = 60;
// Fame points that an attack on a friend's farm costs.
inline constexpr int kFriendAttackFame = 10;
inline constexpr int kMostHorses = 4;
// A horse cannot come home with more battle experience than this.
inline constexpr int kMostBattleExp = 500;
// A horse heals one point every six seconds.
inline constexpr int kHealedPoints = 1;
inline constexpr int kHealingSeconds = 6;

// A thing destroyed in a battle, as the attacker reported it.
struct Destroyed {
    int kind = 0;
    std::int64_t id = 0;
    auto operator<=>(const Destroyed&) const = default;
};

// Crops taken: the client's "type:id:0:count".
struct Loot {
    int type = 0;
    int metaId = 0;
    int count = 0;
};

struct Battle {
    std::int64_t id = 0;
    int attacker = 0;
    int defender = 0;
    std::int64_t startedAt = 0;
    // On a friend's farm, paid with fame.
    bool friendly = false;
    // The battle being avenged, or 0.
    std::int64_t avenges = 0;
    std::vector<std::int64_t> horses;
    // What the defender had that could be destroyed when the battle began.
    int destroyable = 0;
    std::set<Destroyed> destroyed;
    std::vector<Loot> loot;
};

// One row of a farm's battle history; both farms keep it.
struct Record {
    std::int64_t id = 0;
    int attacker = 0;
    int defender = 0;
    std::int64_t time = 0;
    std::string attackerLost;
    std::string defenderLost;
    std::string reward;
    int stars = 0;
    // 1 while the defender may still avenge it.
    std::int64_t revenge = 0;
    std::string attackerWeaponLost;
    std::string defenderWeaponLost;
};

// A weapon that an owner placed on the farm: a trap until it goes off, a cloud for a while.
struct Trap {
    int metaId = 0;
    int metaType = 0;
    int pos = 0;
    std::int64_t time = 0;
};

// Whether the owner may lay a weapon of that type on the cell, beside the traps already placed: bombs and ice only on
// a cell that nothing covers, a cloud on any cell of the grid, and never two on one cell.
bool mayPlaceTrap(const Farm& farm, const std::vector<Trap>& placed, int pos, int metaType);

// The hit points a horse came home with, and when; it heals from there.
struct HorseHp {
    int hp = 0;
    std::int64_t countedAt = 0;
};

// A horse's state after a battle.
struct HorseLoss {
    std::int64_t horseId = 0;
    int metaId = 0;
    int hp = 0;
    int exp = 0;
};

// The objects of a farm that a battle can destroy: barns without a shield, workshops, defenders and sown plots.
int destroyableOn(const Farm& farm, std::int64_t now);
bool isDestroyable(const Farm& farm, const Destroyed& thing, std::int64_t now);
// 0 for nothing destroyed, 3 for everything; anything at all earns the first star.
int starsFor(int destroyed, int destroyable);
// Half of what a plot would yield now, rounded up; the plot keeps the rest.
int lootOf(const Plot& plot, std::int64_t now);
// Takes the loot from a destroyed plot and adds it to the battle's.
void plunder(Battle& battle, Plot& plot, std::int64_t now);
std::string rewardText(const std::vector<Loot>& loot);

// The entries "kind:meta:id:hp:exp" of a loss report, for the given kind. HP is clamped to 0 and `fullHp(metaId)`,
// experience to 0 and the most a battle gives. Malformed entries are skipped.
template <class FullHp>
std::vector<HorseLoss> readLosses(std::string_view text, int kind, FullHp fullHp);
std::vector<HorseLoss> parseLosses(std::string_view text, int kind);
std::string lossText(int kind, const std::vector<HorseLoss>& losses);

// The HP that a horse has healed to, from `hp` at `countedAt`.
int healed(int hp, std::int64_t countedAt, std::int64_t now, int fullHp);

std::int64_t lapsesAt(const Battle& battle);
bool hasLapsed(const Battle& battle, std::int64_t now);

// A computer player's raid: each destroyable thing falls with even odds, and the plots that fall are plundered.
Battle raid(Farm& target, int raider, std::int64_t id, std::int64_t now, Random& random);

template <class FullHp>
std::vector<HorseLoss> readLosses(std::string_view text, int kind, FullHp fullHp) {
    auto losses = parseLosses(text, kind);
    for (auto& loss : losses) {
        loss.hp = std::clamp(loss.hp, 0, std::max(0, fullHp(loss.metaId)));
        loss.exp = std::clamp(loss.exp, 0, kMostBattleExp);
    }
    return losses;
}

}  // namespace tovin::server::farm::battle
