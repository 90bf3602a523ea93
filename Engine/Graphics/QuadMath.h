// The arithmetic of quads that skeletons, maps and particles share.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Node.h"

namespace tovin {

// In a quad's order.
constexpr std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

// `source` is measured from the top left of a texture of that size.
constexpr std::array<Point, 4> texelsOf(const Rect& source, Size texture) {
    return cornersOf({source.x / texture.width, source.top() / texture.height, source.width / texture.width,
                      -source.height / texture.height});
}

// Places and tints the quad. One that a file's numbers have thrown out of all bounds is left out.
inline void drawQuad(DrawList& list, Texture* texture, Quad quad, const DrawState& state, Blend blend = Blend::Normal) {
    constexpr float kFarthest = 1e6f;
    quad.color = quad.color * state.color;
    if (quad.color.a == 0) return;
    for (Point& corner : quad.corners) {
        corner = state.toWorld.apply(corner);
        if (!(std::abs(corner.x) + std::abs(corner.y) < kFarthest)) return;
    }
    list.addQuad(texture, quad, blend);
}

}  // namespace tovin
