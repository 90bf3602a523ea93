// The one experience curve of players and horses: level 2 takes 100 points, and each further level 20 more.
#pragma once

#include <cstdint>

namespace tovin::server {

constexpr int kTopLevel = 999;

constexpr std::int64_t experienceAtLevel(int level) {
    return std::int64_t{10} * (level - 1) * (level + 8);
}

constexpr int levelOf(std::int64_t experience) {
    int level = 1;
    while (level < kTopLevel && experience >= experienceAtLevel(level + 1)) ++level;
    return level;
}

}  // namespace tovin::server
