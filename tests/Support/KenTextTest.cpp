/*
 * Checks the text that kenText makes of an amount: dots part the groups of three for "vi" and
 * "german", commas for "en", "china" and an empty language name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Support/KenText.h"

namespace tovin::test {
namespace {

TEST(KenText, GroupsTheDigitsByThreesAsTheLanguageDoes) {
    struct Case {
        std::int64_t amount;
        const char* language;
        const char* text;
    };
    // The minus sign is no digit to be grouped, so -100 gets no separator. The smallest amount has
    // no positive counterpart in 64 bits.
    const Case cases[] = {
        {0, "en", "0"},
        {999, "vi", "999"},
        {1000, "en", "1,000"},
        {1000, "vi", "1.000"},
        {1000, "german", "1.000"},
        {1000, "china", "1,000"},
        {100000, "en", "100,000"},
        {1234567, "german", "1.234.567"},
        {-5000, "en", "-5,000"},
        {-100, "vi", "-100"},
        {3'000'000'000, "en", "3,000,000,000"},
        {std::numeric_limits<std::int64_t>::min(), "en", "-9,223,372,036,854,775,808"},
        {12345, "", "12,345"},
    };
    for (const Case& c : cases) EXPECT_EQ(kenText(c.amount, c.language), c.text) << c.amount << " " << c.language;
}

}  // namespace
}  // namespace tovin::test
