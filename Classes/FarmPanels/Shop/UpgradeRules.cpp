/*
 * Works out from a cell's start time and duration when its upgrade ends, whether it still runs,
 * and whether a row may start the next.
 */
#include "FarmPanels/Shop/UpgradeRules.h"

namespace tovin::upgrade_rules {

std::int64_t upgradeEnd(const QNCell& cell) {
    // Adding as unsigned makes the overflow well defined: 2147483647 + 1 comes back as
    // -2147483648.
    const auto sum = static_cast<std::uint32_t>(cell.lastUpgrade) + static_cast<std::uint32_t>(cell.totalUpgrade);
    return static_cast<std::int32_t>(sum);
}

bool isUpgrading(const QNCell& cell, std::int64_t now) {
    return cell.lastUpgrade > 0 && upgradeEnd(cell) > now;
}

bool isRowUnlocked(int index, int farmLevel, int shopLevel, const QNCell& cell, std::int64_t now) {
    const bool idle = now > upgradeEnd(cell) || cell.lastUpgrade == 0;
    return farmLevel >= shopLevel && index == 0 && idle;
}

}  // namespace tovin::upgrade_rules
