// The numbers of the battle's requests, and the timings that the service and its defence share.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

#include "LocalServer/Core/Client.h"

namespace tovin::server::farm::battle {

enum class BattleCode {
    Target = 90051,
    End = 90052,
    History = 90053,
    ChooseHorses = 900561,
    RevengeTarget = 900512,
    Start = 900513,
    StartRevenge = 900514,
    StartOnFriend = 9005131,
    EndRevenge = 900521,
    Event = 900522,
    UseWeapon = 900995,
    PlaceTrap = 9009951,
    RemoveTrap = 9009952,
    Station = 90054,
    Unstation = 90055,
    Guards = 900541,
};

inline Code code(BattleCode battleCode) {
    return Code{static_cast<int>(battleCode)};
}

// A computer player may come every ten minutes, one time in two, and leaves a farm alone for an hour after; the first
// raid may come a quarter of an hour after the first visit.
inline constexpr auto kRaidTick = std::chrono::minutes(10);
inline constexpr std::int64_t kRaidRest = 60 * 60;
inline constexpr std::int64_t kFirstRaidAfter = 15 * 60;

// Whether the range holds the value, as the projection sees its elements.
template <class Range, class Value, class Projection = std::identity>
bool holds(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

}  // namespace tovin::server::farm::battle
