#include "LocalServer/Farm/FarmWorkCombine.h"

#include <algorithm>

namespace tovin::server::farm {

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
