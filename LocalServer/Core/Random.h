// Seeded chance for games and computer players. Never for keys: see Secrets.h.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tovin::server {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Both bounds can come up.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool oneIn(int odds) { return between(1, odds) == 1; }

    // The choices must not be empty.
    template <class Range>
    const auto& pick(const Range& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

    // A stream of its own, so that how often one part draws does not change what another gets.
    Random fork() { return Random(engine_()); }

private:
    std::mt19937_64 engine_;
};

}  // namespace tovin::server
