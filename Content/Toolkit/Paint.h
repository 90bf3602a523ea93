// Colours, and the gradients that shapes are filled with.
#pragma once

#include <vector>

#include "Content/Toolkit/Geometry.h"

namespace tovin::content {

// Channels run from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Replaces the opacity rather than scaling the old one.
    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
    // Share 0 gives this colour and 1 the other. Nothing is clamped, so a share outside that range
    // can leave the 0 to 1 channel range.
    constexpr Color mixed(Color other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    // Light is warm and shade is plum, which keeps both from turning grey.
    constexpr Color lighter(double share) const { return mixed({1, 1, 0.92, a}, share); }
    // Passing this colour's own alpha as the target leaves the opacity unchanged, as in lighter.
    constexpr Color darker(double share) const { return mixed({0.14, 0.04, 0.08, a}, share); }
};

// Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives r = 1, g = 128 / 255 (about 0.5) and b =
// 0.
constexpr Color rgb(unsigned hex, double opacity = 1) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, opacity};
}

struct Paint {
    struct Stop {
        double offset;
        Color color;
    };
    enum class Kind { Solid, Linear, Radial, Vertical, Horizontal };

    // Not explicit, so that a plain Color can be passed wherever a Paint is expected.
    Paint(Color color) : stops{{0, color}} {}
    Paint(Kind kind, std::vector<Stop> stops, Point from = {}, Point to = {})
        : kind(kind), stops(std::move(stops)), from(from), to(to) {}

    Kind kind = Kind::Solid;
    std::vector<Stop> stops;
    // Set by linear and radial only; the kinds that span their shape leave both points at the
    // origin.
    Point from;
    Point to;
};

// These span whatever shape they fill.
inline Paint vertical(std::vector<Paint::Stop> stops) {
    return {Paint::Kind::Vertical, std::move(stops)};
}
inline Paint vertical(Color top, Color bottom) {
    return vertical({{0, top}, {1, bottom}});
}
inline Paint horizontal(std::vector<Paint::Stop> stops) {
    return {Paint::Kind::Horizontal, std::move(stops)};
}
inline Paint horizontal(Color left, Color right) {
    return horizontal({{0, left}, {1, right}});
}
// One colour, lit from above.
inline Paint shaded(Color color, double depth = 0.2) {
    // At the default depth the top moves 0.28 of the way to the light tone and the bottom 0.2 of
    // the way to the dark one, with the plain colour halfway down.
    return vertical({{0, color.lighter(depth * 1.4)}, {0.5, color}, {1, color.darker(depth)}});
}

inline Paint linear(Point from, Point to, std::vector<Paint::Stop> stops) {
    return {Paint::Kind::Linear, std::move(stops), from, to};
}
inline Paint linear(Point from, Point to, Color first, Color last) {
    return linear(from, to, {{0, first}, {1, last}});
}
inline Paint radial(Point center, double radius, std::vector<Paint::Stop> stops) {
    // The radius is stored as a point on the rim, to the right of the centre, so it is the
    // distance between from and to.
    return {Paint::Kind::Radial, std::move(stops), center, center + Point{radius, 0}};
}
inline Paint radial(Point center, double radius, Color inner, Color outer) {
    return radial(center, radius, {{0, inner}, {1, outer}});
}

}  // namespace tovin::content
