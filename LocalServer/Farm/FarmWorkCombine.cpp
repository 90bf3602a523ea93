/*
 * Decides what feeding horses to a main horse costs and yields, without changing any horse.
 * planCombine checks the choice and adds up experience and fame; fedExperience then turns the gain
 * into the main horse's new total, using both the farm's curve and the racing curve.
 */
#include "LocalServer/Farm/FarmWorkCombine.h"

#include <algorithm>

namespace tovin::server::farm {

std::int64_t farmExpForLevel(int level) {
    const std::int64_t n = level;
    return 5 * n * (n + 1) * (n + 2) + 40 * n;
}

// A level's threshold must be passed, not just met: 70 gives level 0 and 71 gives level 1.
int farmLevelOf(std::int64_t exp) {
    int level = 0;
    while (level < kTopLevel && exp > farmExpForLevel(level + 1)) ++level;
    return level;
}

std::int64_t fedExperience(const Horse& main, std::int64_t gained) {
    const int level = std::max(main.level(), farmLevelOf(experienceAtLevel(main.level()) + gained));
    // The last point before the next level, or the top level's own start, as there is no level
    // above it.
    const std::int64_t within = level >= kTopLevel ? experienceAtLevel(kTopLevel) : experienceAtLevel(level + 1) - 1;
    // The upper bound is never below the present experience, so feeding cannot take any away.
    return std::clamp(main.experience + gained, experienceAtLevel(level), std::max(within, main.experience));
}

Combine planCombine(const std::vector<Horse>& owned, std::int64_t mainId, std::span<const std::int64_t> fed,
                    std::int64_t fame) {
    const auto find = [&](std::int64_t id) {
        const auto found = std::ranges::find(owned, id, &Horse::id);
        return found == owned.end() ? nullptr : &*found;
    };
    if (!find(mainId)) return {CombineRefusal::NoMainHorse};
    if (std::ssize(fed) > kMostFed) return {CombineRefusal::TooMany};
    Combine plan;
    for (std::size_t i = 0; i < fed.size(); ++i) {
        const Horse* horse = find(fed[i]);
        if (!horse || fed[i] == mainId) return {CombineRefusal::NotYours};
        if (horse->slot != kNoSlot) return {CombineRefusal::Equipped};
        // Looks for the same id among the earlier entries; otherwise one horse would count twice
        // towards the gain.
        if (std::find(fed.begin(), fed.begin() + static_cast<std::ptrdiff_t>(i), fed[i]) !=
            fed.begin() + static_cast<std::ptrdiff_t>(i)) {
            return {CombineRefusal::Twice};
        }
        if (const Breed* breed = findBreed(horse->breed)) {
            plan.exp += breed->consumedExp();
            plan.fame += breed->consumedTime();
        }
    }
    if (plan.fame > fame) return {CombineRefusal::TooLittleFame};
    return plan;
}

}  // namespace tovin::server::farm
