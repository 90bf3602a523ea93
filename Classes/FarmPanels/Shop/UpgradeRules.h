// When a level of a building's upgrade chain may be started: only the next one, once the farm has its level, and only
// while no upgrade of that building runs.
#pragma once

#include <cstdint>

#include "Network/Farm/Layout/QNCell.h"

namespace tovin::upgrade_rules {

// The end of the cell's running or last upgrade; the sum wraps as the server's 32-bit times do.
std::int64_t upgradeEnd(const QNCell& cell);
// A start time of 0 means that none ever ran, whatever the duration.
bool isUpgrading(const QNCell& cell, std::int64_t now);
bool isRowUnlocked(int index, int farmLevel, int shopLevel, const QNCell& cell, std::int64_t now);

}  // namespace tovin::upgrade_rules
