/*
 * Turns the texts of the bid form's three boxes into a total to confirm or the key of a warning.
 * checkBid looks at which boxes are filled, is_number judges each text through leadingNumber, and
 * getPriceMulti adds up a range. No state is kept between calls.
 */
#include "Social/Auction/BidForm.h"

#include <cctype>
#include <limits>

namespace tovin {

std::optional<std::int64_t> leadingNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::int64_t value = 0;
    // Reading stops at the first other character, so "12abc" gives 12, while "abc" gives 0, which
    // is_number refuses.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // One above the largest int may pass because -2147483648 is valid; the last check refuses
        // it without the minus. Stopping here also keeps a long text from overflowing value.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
    return value;
}

bool is_number(const std::string& text) {
    const auto number = leadingNumber(text);
    return number && *number != 0;
}

std::int64_t getPriceMulti(int first, int second) {
    const std::int64_t low = std::min(first, second);
    const std::int64_t high = std::max(first, second);
    // For 3 and 6 this is 4 * 9 / 2 = 18, and swapped bounds give the same.
    return (high - low + 1) * (low + high) / 2;
}

// The first row that matches decides. A lone range bound next to a price is ignored.
BidCheck checkBid(const std::string& price, const std::string& from, const std::string& to) {
    const bool rangeGiven = !from.empty() && !to.empty();
    const auto range = [&]() -> std::optional<std::int64_t> {
        if (!is_number(from) || !is_number(to)) return std::nullopt;
        return getPriceMulti(static_cast<int>(*leadingNumber(from)), static_cast<int>(*leadingNumber(to)));
    };
    if (price.empty()) {
        if (from.empty() && to.empty()) return {"notinputprice"};
        if (from.empty()) return {"notinputstart"};
        if (to.empty()) return {"notinputend"};
        const auto total = range();
        return total ? BidCheck{"", *total} : BidCheck{"invalidinput"};
    }
    if (!is_number(price)) return {"invalidinput"};
    const std::int64_t single = *leadingNumber(price);
    if (!rangeGiven) return {"", single};
    const auto total = range();
    // A price of 5 with a range from 1 to 3 totals 5 + 6 = 11.
    return total ? BidCheck{"", single + *total} : BidCheck{"invalidinput"};
}

}  // namespace tovin
