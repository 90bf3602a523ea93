/*
 * Bounds the configured board size and finds where a seat's lap ends.
 */
#include "Network/Race/BoardLimits.h"

#include <algorithm>

#include "Support/QNSetting.h"

namespace tovin {

BoardLimits BoardLimits::fromSettings() {
    const auto* settings = QNSetting::getInstance();
    return {.maxHorse = std::clamp(settings->getMaxHorse(), 0, kMostHorses),
            .maxGoal = std::clamp(settings->getMaxGoal(), 0, kMostGoalCells),
            .maxPath = std::clamp(settings->getMaxPath(), 0, kMostPathCells)};
}

int BoardLimits::endCell(int seat) const {
    // With maxPath 56, seat 1 gives 14 * 5 = 70, which wraps to 14, the cell before its start.
    const int end = quarter() * (seat + kSeats);
    return end > maxPath ? end - maxPath : end;
}

}  // namespace tovin
