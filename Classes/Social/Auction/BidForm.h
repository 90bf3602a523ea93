// What the bid form makes of its three boxes: a single price, a range of prices, or both at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tovin {

// The leading number of a text, read as atoi does; none when it is too big for 32 bits.
std::optional<std::int64_t> leadingNumber(const std::string& text);
// Whether the text is a price: a leading number other than 0, within 32 bits.
bool is_number(const std::string& text);
// The sum of every whole number between the bounds, both included, in constant time.
std::int64_t getPriceMulti(int first, int second);

struct BidCheck {
    // A warning to show, or the total to confirm.
    std::string warningKey;
    std::int64_t total = 0;
};

BidCheck checkBid(const std::string& price, const std::string& from, const std::string& to);

}  // namespace tovin
