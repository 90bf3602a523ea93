/*
 * Works out what a battle does to plain farm and battle records, with the time passed in by the
 * caller. destroyablesOf decides what can fall; its size is what stars are measured against,
 * reported things are checked against it, and raids draw from it. The rest moves loot, converts
 * losses to and from text, and computes healing and lapsing.
 */
#include "LocalServer/Farm/FarmBattleRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace tovin::server::farm::battle {
namespace {

bool isBuildingTarget(int type) {
    return type == target::Barn || type == target::Defender || type == target::Workshop;
}

std::vector<Destroyed> destroyablesOf(const Farm& farm, std::int64_t now) {
    std::vector<Destroyed> things;
    for (const Item& item : farm.items) {
        const bool shielded = item.type == target::Barn && item.shieldUntil > now;
        if (isBuildingTarget(item.type) && !shielded) things.push_back({item.type, item.id});
    }
    for (const Plot& plot : farm.plots) {
        if (plot.seedMetaId > 0) things.push_back({target::Plot, plot.id});
    }
    return things;
}

// The numbers of one entry "a:b:c:d:e"; empty when it is not five whole numbers.
std::optional<std::array<std::int64_t, 5>> numbersOf(std::string_view entry) {
    std::array<std::int64_t, 5> numbers{};
    std::size_t at = 0;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const auto end = std::min(entry.find(':', at), entry.size());
        const char* first = entry.data() + at;
        const char* last = entry.data() + end;
        const auto [stop, error] = std::from_chars(first, last, numbers[index]);
        if (error != std::errc() || stop != last || first == last) return std::nullopt;
        // A colon must follow the first four numbers and none the fifth, so "1:2:3:4" and
        // "1:2:3:4:5:6" both fail.
        if ((index + 1 < numbers.size()) != (end < entry.size())) return std::nullopt;
        at = end + 1;
    }
    return numbers;
}

// Reported numbers are 64-bit; 5000000000 becomes 1073741823 here instead of being changed by the
// narrowing cast.
int clampedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

}  // namespace

int destroyableOn(const Farm& farm, std::int64_t now) {
    return static_cast<int>(destroyablesOf(farm, now).size());
}

bool isDestroyable(const Farm& farm, const Destroyed& thing, std::int64_t now) {
    const auto things = destroyablesOf(farm, now);
    return std::ranges::find(things, thing) != things.end();
}

bool mayPlaceTrap(const Farm& farm, const std::vector<Trap>& placed, int pos, int metaType) {
    // The type range admits bombs, ice and clouds, and leaves out healing and shields. Cell 0 is
    // not a place for a trap.
    if (metaType < weapon::Bomb || metaType > weapon::Cloud || pos <= 0 || pos >= kSide * kSide) return false;
    if (std::ranges::any_of(placed, [&](const Trap& trap) { return trap.pos == pos; })) return false;
    return metaType == weapon::Cloud || !isCovered(farm, pos);
}

int starsFor(int destroyed, int destroyable) {
    if (destroyed <= 0 || destroyable <= 0) return 0;
    // Whole-number division, raised to at least 1: of 10 things, 3 destroyed give 9 / 10 = 0 and
    // so 1 star, 7 give 2, and 10 give 3.
    return std::clamp(kMostStars * destroyed / destroyable, 1, kMostStars);
}

int lootOf(const Plot& plot, std::int64_t now) {
    // A yield of 5 loses 3, a yield of 1 loses 1, and an empty plot loses nothing.
    return (yieldOf(plot, now) + 1) / 2;
}

void plunder(Battle& battle, Plot& plot, std::int64_t now) {
    const int taken = lootOf(plot, now);
    if (taken <= 0) return;
    plot.harvest -= taken;
    // Loot holds one entry for a crop: two plots of the same seed giving 3 and 2 end as a single
    // count of 5.
    const auto same = std::ranges::find_if(
        battle.loot, [&](const Loot& loot) { return loot.type == kind::Crop && loot.metaId == plot.seedMetaId; });
    if (same != battle.loot.end()) {
        same->count += taken;
    } else {
        battle.loot.push_back({kind::Crop, plot.seedMetaId, taken});
    }
}

// Type 2, crop 5 and count 3 become "2:5:0:3". No loot gives an empty text, which end() takes to
// mean that no crops arrived.
std::string rewardText(const std::vector<Loot>& loot) {
    std::vector<std::string> entries;
    for (const Loot& each : loot) entries.push_back(fmt::format("{}:{}:0:{}", each.type, each.metaId, each.count));
    return fmt::format("{}", fmt::join(entries, ","));
}

std::vector<HorseLoss> parseLosses(std::string_view text, int kind) {
    std::vector<HorseLoss> losses;
    while (!text.empty()) {
        const auto end = std::min(text.find(','), text.size());
        const auto numbers = numbersOf(text.substr(0, end));
        // After the last entry `end` is the size itself, and removing one more than that would be
        // undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!numbers || (*numbers)[0] != kind) continue;
        // The text has the meta id before the horse id, while the record begins with the horse id,
        // hence the order 2, 1, 3, 4.
        losses.push_back(
            {(*numbers)[2], clampedInt((*numbers)[1]), clampedInt((*numbers)[3]), clampedInt((*numbers)[4])});
    }
    return losses;
}

std::string lossText(int kind, const std::vector<HorseLoss>& losses) {
    std::vector<std::string> entries;
    for (const HorseLoss& loss : losses) {
        entries.push_back(fmt::format("{}:{}:{}:{}:{}", kind, loss.metaId, loss.horseId, loss.hp, loss.exp));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

int healed(int hp, std::int64_t countedAt, std::int64_t now, int fullHp) {
    // Multiplied before dividing, and whole points alone count: 20 seconds heal 3. A clock that
    // went back heals nothing.
    const std::int64_t gained = std::max<std::int64_t>(0, now - countedAt) * kHealedPoints / kHealingSeconds;
    return static_cast<int>(std::min<std::int64_t>(fullHp, std::int64_t{std::max(hp, 0)} + gained));
}

std::int64_t lapsesAt(const Battle& battle) {
    // 30 + 180 + 60 seconds: a battle started at 1000 lapses at 1270.
    return battle.startedAt + kWaitSeconds + kBattleSeconds + kGraceSeconds;
}

bool hasLapsed(const Battle& battle, std::int64_t now) {
    return now >= lapsesAt(battle);
}

Battle raid(Farm& target, int raider, std::int64_t id, std::int64_t now, Random& random) {
    Battle battle{.id = id, .attacker = raider, .defender = target.userId, .startedAt = now};
    // Listed before anything falls, so the number destroyable matches the farm as the raid found
    // it.
    const auto things = destroyablesOf(target, now);
    battle.destroyable = static_cast<int>(things.size());
    for (const Destroyed& thing : things) {
        if (!random.oneIn(2)) continue;
        battle.destroyed.insert(thing);
        if (thing.kind != target::Plot) continue;
        if (Plot* plot = findPlot(target, thing.id)) plunder(battle, *plot, now);
    }
    return battle;
}

}  // namespace tovin::server::farm::battle
