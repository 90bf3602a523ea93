/*
 * Checks the loto rules against a ticket whose numbers follow from their places, so that an
 * expected result can be worked out by eye. The first two tests turn places into numbers and ask
 * which sets of them make a line or a valid claim. The last draws real tickets and calls from a
 * fixed seed and looks only at what must hold for each draw.
 */
#include <gtest/gtest.h>

#include "LocalServer/Tables/LotoRules.h"

namespace tovin::server::loto {
namespace {

// Numbers 1 to 16 in place order: column p / 4, row p % 4.
Ticket counting() {
    Ticket ticket{};
    for (int place = 0; place < kPlaces; ++place) ticket[static_cast<std::size_t>(place)] = place + 1;
    return ticket;
}

// The set drops the order of the places, so a line is recognised by its numbers alone.
std::set<int> numbersAt(const Ticket& ticket, std::initializer_list<int> places) {
    std::set<int> numbers;
    for (const int place : places) numbers.insert(ticket[static_cast<std::size_t>(place)]);
    return numbers;
}

// Each of the last two cases just misses a line: 0, 5, 10, 14 leaves the diagonal at its final
// step, and 1, 2, 3, 4 runs on from column 0 into column 1.
TEST(LotoRules, ColumnsRowsAndDiagonalsAreLines) {
    const Ticket ticket = counting();
    const struct {
        std::initializer_list<int> places;
        bool line;
    } cases[] = {
        {{0, 1, 2, 3}, true},  {{0, 4, 8, 12}, true},   {{0, 5, 10, 15}, true},
        {{3, 6, 9, 12}, true}, {{0, 5, 10, 14}, false}, {{1, 2, 3, 4}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(completeLine(ticket, numbersAt(ticket, each.places)).has_value(), each.line)
            << ::testing::PrintToString(std::vector<int>(each.places));
    }
}

TEST(LotoRules, AClaimHoldsOnlyForCalledNumbersWhereTheyLie) {
    const Ticket ticket = counting();
    // Numbers 1 to 4 fill column 0 and 9 lies at place 8, as a mark beyond the line. 5 is left out
    // for the uncalled case. Swapping 2 and 1 fails although both were called, because place 0
    // holds 1.
    const std::set<int> called{1, 2, 3, 4, 9};
    const struct {
        const char* name;
        std::vector<int> places;
        std::vector<int> numbers;
        bool holds;
    } cases[] = {
        {"a called column", {0, 1, 2, 3}, {1, 2, 3, 4}, true},
        {"a line among further marks", {0, 1, 2, 3, 8}, {1, 2, 3, 4, 9}, true},
        {"a number that was not called", {0, 1, 2, 4}, {1, 2, 3, 5}, false},
        {"numbers at other places", {0, 1, 2, 3}, {2, 1, 3, 4}, false},
        {"too few marks", {0, 1, 2}, {1, 2, 3}, false},
        {"a place off the ticket", {0, 1, 2, 16}, {1, 2, 3, 4}, false},
        {"lists of two lengths", {0, 1, 2, 3}, {1, 2, 3}, false},
        {"nothing", {}, {}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(checkClaim(ticket, each.places, each.numbers, called).has_value(), each.holds) << each.name;
    }
}

TEST(LotoRules, TicketsAndCallsHoldEachNumberOnce) {
    Random random(7);
    for (int round = 0; round < 100; ++round) {
        const Ticket ticket = drawTicket(random);
        EXPECT_EQ(std::set<int>(ticket.begin(), ticket.end()).size(), std::size_t{kPlaces});
        EXPECT_TRUE(std::ranges::all_of(ticket, [](int number) { return number >= kLowest && number <= kHighest; }));
        const auto calls = drawCalls(random);
        // As many distinct numbers as the highest one: a full draw leaves none out and repeats
        // none.
        EXPECT_EQ(std::set<int>(calls.begin(), calls.end()).size(), std::size_t{kHighest});
    }
}

}  // namespace
}  // namespace tovin::server::loto
