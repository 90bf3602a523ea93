/*
 * Checks how a battle's text is split into entries at commas and into fields at colons, and how
 * experience is written.
 */
#include <gtest/gtest.h>

#include "FarmPanels/Battle/BattleRecord.h"

namespace tovin::battle_record {
namespace {

TEST(BattleRecord, EntriesKeepTheirPlacesAndShortOnesAreSkipped) {
    struct Case {
        const char* text;
        std::size_t needed;
        std::vector<int> positions;
    };
    // Skipped entries still count as places: of "1:2,4:5:6,7:8:9:10" with 3 fields needed, the
    // first has only 2, so positions 1 and 2 remain. Extra fields do no harm.
    const Case cases[] = {
        {"", 3, {}},        {"1:2:3", 3, {0}}, {"1:2,4:5:6,7:8:9:10", 3, {1, 2}}, {"1:2:3,,4:5:6", 3, {0, 2}},
        {"1:2:3:4", 5, {}},
    };
    for (const auto& [text, needed, positions] : cases) {
        SCOPED_TRACE(text);
        std::vector<int> read;
        for (const auto& entry : entries(text, needed)) read.push_back(entry.position);
        EXPECT_EQ(read, positions);
    }
    const auto entry = entries("7:x:12", 3).front();
    EXPECT_EQ(entry.number(0), 7);
    EXPECT_EQ(entry.number(1), 0) << "no number";
    EXPECT_EQ(entry.number(5), 0) << "no field";
}

TEST(BattleRecord, ALossOfExpIsShownWithoutAPlus) {
    EXPECT_EQ(expText("15"), "+15");
    EXPECT_EQ(expText("-3"), "-3");
}

}  // namespace
}  // namespace tovin::battle_record
