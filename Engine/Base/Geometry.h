// Points, sizes, rectangles and transforms of the design space, whose origin is at the bottom left.
#pragma once

#include <cmath>

namespace tovin {

struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    float length() const { return std::hypot(x, y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
};

constexpr Point lerp(Point from, Point to, float fraction) {
    return from + (to - from) * fraction;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    Rect united(const Rect& other) const;
    // Has no width or no height when the two do not meet.
    Rect intersected(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr bool operator==(const Affine&) const = default;
    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // `inner` acts first.
    constexpr Affine operator*(const Affine& inner) const {
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    // The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    // A transform that flattens the plane has no inverse; what is returned then sends every point far away.
    Affine inverted() const;
};

}  // namespace tovin
