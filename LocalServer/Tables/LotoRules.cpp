/*
 * Draws Loto tickets and the order of calls from the same shuffle, and tests a ticket or a claim
 * against the numbers called so far. The functions keep no state beyond the fixed table of lines,
 * so the caller holds the tickets and the called set. completeLine looks at the whole ticket,
 * while checkClaim counts only the places that the claim names.
 */
#include "LocalServer/Tables/LotoRules.h"

#include <algorithm>
#include <numeric>

namespace tovin::server::loto {

// The order matters: both checks return the first match, so columns come before rows, and rows
// before diagonals.
const std::array<Line, 10>& lines() {
    static const std::array<Line, 10> kLines{{
        {0, 1, 2, 3},
        {4, 5, 6, 7},
        {8, 9, 10, 11},
        {12, 13, 14, 15},
        {0, 4, 8, 12},
        {1, 5, 9, 13},
        {2, 6, 10, 14},
        {3, 7, 11, 15},
        {0, 5, 10, 15},
        {3, 6, 9, 12},
    }};
    return kLines;
}

std::vector<int> drawCalls(Random& random) {
    std::vector<int> numbers(kHighest);
    std::iota(numbers.begin(), numbers.end(), kLowest);
    // Swapping from the back only moves numbers, so none is lost or doubled.
    for (int i = kHighest - 1; i > 0; --i) {
        std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(random.between(0, i))]);
    }
    return numbers;
}

Ticket drawTicket(Random& random) {
    // Taking the first 16 of a full shuffle makes the numbers on a ticket distinct.
    const std::vector<int> numbers = drawCalls(random);
    Ticket ticket{};
    std::copy_n(numbers.begin(), kPlaces, ticket.begin());
    return ticket;
}

std::optional<Line> completeLine(const Ticket& ticket, const std::set<int>& called) {
    for (const Line& line : lines()) {
        if (std::ranges::all_of(line,
                                [&](int place) { return called.contains(ticket[static_cast<std::size_t>(place)]); })) {
            return line;
        }
    }
    return std::nullopt;
}

std::optional<Line> checkClaim(const Ticket& ticket, const std::vector<int>& places, const std::vector<int>& numbers,
                               const std::set<int>& called) {
    if (places.size() != numbers.size() || places.empty()) return std::nullopt;
    std::set<int> marked;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int place = places[i];
        // The range test must come before the place is used as an index.
        if (place < 0 || place >= kPlaces || ticket[static_cast<std::size_t>(place)] != numbers[i]) return std::nullopt;
        if (!called.contains(numbers[i])) return std::nullopt;
        // A place named twice counts once. Extra places do no harm: 0, 3, 5, 10 and 15 still give
        // the diagonal 0, 5, 10, 15.
        marked.insert(place);
    }
    for (const Line& line : lines()) {
        if (std::ranges::all_of(line, [&](int place) { return marked.contains(place); })) return line;
    }
    return std::nullopt;
}

}  // namespace tovin::server::loto
