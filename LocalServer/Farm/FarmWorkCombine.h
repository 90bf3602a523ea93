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

// The owner's horses as they stand; feeding none is allowed and changes nothing.
Combine planCombine(const std::vector<Horse>& owned, std::int64_t mainId, std::span<const std::int64_t> fed,
                    std::int64_t fame);

}  // namespace tovin::server::farm
