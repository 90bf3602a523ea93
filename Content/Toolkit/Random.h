// A seeded source of chance that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Content/Toolkit/Geometry.h"

namespace tovin::content {

class Random {
public:
    // The multiplier spreads neighbouring seeds apart; the product wraps modulo 2^64.
    explicit Random(std::uint64_t seed = 1) : state_(seed * 0x9e3779b97f4a7c15) {}

    double between(double low, double high) {
        // The low bits of such a generator repeat soonest, so the shift keeps the top 53, as many
        // as a double holds exactly, and scales them to [0, 1).
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1p-53;
    }
    int below(int count) { return static_cast<int>(between(0, count)); }
    Point in(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        // Needs at least one choice.
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

private:
    std::uint64_t state_;
};

}  // namespace tovin::content
