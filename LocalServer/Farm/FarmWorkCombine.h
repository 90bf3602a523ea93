// Feeding horses to a main horse: which horses may be fed, what the main horse gains, and the fame that it costs.
#pragma once

#include <span>

#include "LocalServer/Store/Horses.h"

namespace tovin::server::farm {

inline constexpr int kMostFed = 4;

enum class CombineRefusal { None, NoMainHorse, NotYours, Equipped, TooMany, Twice, TooLittleFame };

struct Combine {
    CombineRefusal refusal = CombineRefusal::None;
    std::int64_t exp = 0;
    std::int64_t fame = 0;
};

// The farm's own curve, which the feeding dialog previews: a horse has completed level n once its experience passes
// 5n(n+1)(n+2) + 40n, so 70 for the first, 200 for the second, 420 for the third.
std::int64_t farmExpForLevel(int level);
int farmLevelOf(std::int64_t exp);

// The main horse's experience after it was fed `gained`: it reaches the level that the farm's curve gives its
// level's start plus the gain (never less than it has), and its experience stays within that level of the racing
// curve, so that the level the dialog promised is the one the horse races at.
std::int64_t fedExperience(const Horse& main, std::int64_t gained);

// The owner's horses as they stand; feeding none is allowed and changes nothing.
Combine planCombine(const std::vector<Horse>& owned, std::int64_t mainId, std::span<const std::int64_t> fed,
                    std::int64_t fame);

}  // namespace tovin::server::farm
