#include <gtest/gtest.h>

#include "Tables/NgauCaiBet.h"

namespace tovin::test {
namespace {

TEST(NgauCaiBet, ChipsAddUpToTheOwnKenAndTheTableLimit) {
    const struct {
        int32_t bet, amount, ken;
        bool taken;
        int32_t after;
    } cases[] = {
        {100, 500, 1000, true, 600},
        {500, 500, 1000, true, 1000},           // exactly the own KEN
        {600, 500, 1000, false, 600},           // one chip too many
        {190000, 10000, 500000, true, 200000},  // exactly the limit
        {195000, 10000, 500000, false, 195000},
        {2147483000, 10000, 2147483647, false, 2147483000},  // no wrap past the 32-bit range
    };
    for (const auto& c : cases) {
        NgauCaiBet bet(c.bet);
        EXPECT_EQ(bet.add(c.amount, c.ken), c.taken) << c.bet << " + " << c.amount;
        EXPECT_EQ(bet.bet(), c.after) << c.bet << " + " << c.amount;
    }
}

TEST(NgauCaiBet, ResetReturnsToTheStakeOrKeepsTheBetItCannotReplace) {
    NgauCaiBet bet(1000);
    ASSERT_TRUE(bet.add(5000, 20000));
    EXPECT_TRUE(bet.reset(1000, 20000));
    EXPECT_EQ(bet.bet(), 1000);

    // The KEN has fallen below the stake: the reset is refused and the bet shown is still the one sent.
    ASSERT_TRUE(bet.add(500, 20000));
    EXPECT_FALSE(bet.reset(1000, 900));
    EXPECT_EQ(bet.bet(), 1500);
}

}  // namespace
}  // namespace tovin::test
