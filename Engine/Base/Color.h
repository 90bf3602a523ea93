// A colour with straight (not premultiplied) opacity.
#pragma once

#include <cstdint>

namespace tovin {

// The default is opaque white, which leaves another colour unchanged when the two are multiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    // This colour seen through another.
    constexpr Color operator*(Color other) const {
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

private:
    // Treats 255 as one and rounds down: 255 and 100 give 100, 128 and 128 give 64. The int
    // parameters hold the product, which can reach 65025.
    static constexpr std::uint8_t mix(int left, int right) { return static_cast<std::uint8_t>(left * right / 255); }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tovin
