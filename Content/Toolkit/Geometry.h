// Points, sizes and boxes in design units. Throughout the toolkit y runs down and angles are clockwise degrees.
#pragma once

#include <cmath>
#include <numbers>

namespace tovin::content {

// Any number, so that a braced point or box may mix whole and fractional values.
struct Number {
    template <class T>
    constexpr Number(T number) : value(static_cast<double>(number)) {}
    double value;
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number x, Number y) : x(x.value), y(y.value) {}
    // Angle 0 points right, 90 down.
    static Point polar(double radius, double angle) {
        return {radius * std::cos(radians(angle)), radius * std::sin(radians(angle))};
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

constexpr Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number width, Number height) : width(width.value), height(height.value) {}
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Box() = default;
    constexpr Box(Number x, Number y, Number width, Number height)
        : x(x.value), y(y.value), width(width.value), height(height.value) {}
    static constexpr Box around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    // (0, 0) is the upper left corner and (1, 1) the lower right.
    constexpr Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    constexpr Point center() const { return at(0.5, 0.5); }
    constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Box inset(double margin) const { return inset(margin, margin); }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

}  // namespace tovin::content
