/*
 * Checks when an upgrade row may be started and when an upgrade counts as running, using hand-made
 * cells and a fixed time, without a game or a server.
 */
#include <gtest/gtest.h>

#include "FarmPanels/Shop/UpgradeRules.h"

namespace tovin::upgrade_rules {
namespace {

// Passed in as the present, so no result depends on the clock.
constexpr std::int64_t kNow = 1'000'000;

QNCell upgraded(int start, int duration) {
    QNCell cell;
    cell.lastUpgrade = start;
    cell.totalUpgrade = duration;
    return cell;
}

TEST(UpgradeRules, OnlyTheNextLevelStartsOnceTheFarmHasItsLevelAndNoUpgradeRuns) {
    struct Case {
        const char* what;
        int index;
        int farmLevel;
        int shopLevel;
        QNCell cell;
        bool unlocked;
        bool upgrading;
    };
    const int now = static_cast<int>(kNow);
    // A start of now - 600 lasting 600 ends exactly now: no longer running, but not yet unlocked.
    // One second earlier it is over.
    const Case cases[] = {
        {"never upgraded", 0, 3, 2, upgraded(0, 600), true, false},
        {"a start of 0 is none, whatever the duration", 0, 3, 2, upgraded(0, now * 2), true, false},
        {"the level after next", 1, 3, 2, upgraded(0, 600), false, false},
        {"the farm below the shop level", 0, 1, 2, upgraded(0, 600), false, false},
        {"the farm at the shop level", 0, 2, 2, upgraded(0, 600), true, false},
        {"an upgrade running", 0, 3, 2, upgraded(now - 10, 600), false, true},
        {"an upgrade ending now", 0, 3, 2, upgraded(now - 600, 600), false, false},
        {"an upgrade over", 0, 3, 2, upgraded(now - 601, 600), true, false},
    };
    for (const auto& [what, index, farmLevel, shopLevel, cell, unlocked, upgrading] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(isRowUnlocked(index, farmLevel, shopLevel, cell, kNow), unlocked);
        EXPECT_EQ(isUpgrading(cell, kNow), upgrading);
    }
}

TEST(UpgradeRules, TheEndWrapsAsTheServersThirtyTwoBitTimesDo) {
    EXPECT_EQ(upgradeEnd(upgraded(100, 50)), 150);
    // The largest 32-bit value plus 1 wraps to the smallest. The LL keeps the expected value
    // negative, as the plain literal would be unsigned.
    EXPECT_EQ(upgradeEnd(upgraded(0x7fffffff, 1)), -0x80000000LL);
}

}  // namespace
}  // namespace tovin::upgrade_rules
