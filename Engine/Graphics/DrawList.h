// Everything one frame draws, as quads in the design space, batched by texture, blend and clip.
#pragma once

#include <array>

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Texture.h"

namespace tovin {

enum class Blend { Normal, Additive };

// Corners run bottom left, bottom right, top right, top left.
struct Quad {
    std::array<Point, 4> corners;
    // In fractions of the texture, from its top left.
    std::array<Point, 4> texels;
    Color color;
};

class DrawList {
public:
    // A null texture gives a plain fill.
    void addQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    // Stretches `source` (design units from the texture's top left) over `target`, which `toWorld` then places.
    void addImage(Texture& texture, const Rect& source, const Rect& target, const Affine& toWorld, Color color);
    void addFill(const Rect& target, const Affine& toWorld, Color color);

    // Clips nest.
    void pushClip(const Rect& world);
    void popClip();
};

}  // namespace tovin
