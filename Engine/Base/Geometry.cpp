/*
 * Combines rectangles by their edges, and carries them through transforms by their corners.
 */
#include "Engine/Base/Geometry.h"

#include <algorithm>

namespace tovin {

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::intersected(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Spans of 0 to 1 and 3 to 4 would give a width of 1 - 3 = -2, which is raised to 0.
    return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(top(), other.top()) - bottom)};
}

Rect Affine::bounds(const Rect& rect) const {
    // united() counts a box without size as a point, so the box grows from one corner to hold all
    // four. A quarter turn to the left takes a 2 by 1 box at the origin to x from -1 to 0 and y
    // from 0 to 2.
    Rect box = Rect::of(apply(rect.origin()), {});
    for (const Point corner : {Point{rect.right(), rect.y}, {rect.x, rect.top()}, {rect.right(), rect.top()}}) {
        box = box.united(Rect::of(apply(corner), {}));
    }
    return box;
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e9F;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tovin
