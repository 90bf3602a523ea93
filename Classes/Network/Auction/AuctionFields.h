// The auction's own ways of sending amounts and times.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// An amount travels as a double. It is cut towards zero; one beyond 64 bits saturates, and what is no number is 0.
inline Ken readAmount(Message& message) {
    constexpr double kBeyond = 0x1p63;
    const double amount = message.readDouble();
    if (std::isnan(amount)) return 0;
    if (amount >= kBeyond) return std::numeric_limits<Ken>::max();
    return static_cast<Ken>(std::max(amount, -kBeyond));
}

// A time travels in milliseconds and is kept in seconds.
inline std::int64_t readSeconds(Message& message) {
    return message.readLong() / 1000;
}

}  // namespace tovin
