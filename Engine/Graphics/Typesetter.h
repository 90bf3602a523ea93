// Measures and rasterises text, through Pango.
#pragma once

#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Texture.h"

namespace tovin {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Lengths are design units.
struct TextStyle {
    std::string font;
    float size = 0;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    // A side of 0 follows the text.
    Size box;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Top;
    // Wrapped text breaks after a sentence or a clause where that takes no more lines, and its lines are then made
    // as even as they can be in as many lines, so that none is left with a word or two.
    bool evenLines = false;
};

struct TextImage {
    // Null when the text has no ink.
    Ref<Texture> texture;
    // Where the texture lies, from the lower left corner of the text's box.
    Rect area;
    // The pixels per design unit that were asked for; 0 before any were.
    float scale = 0;
};

Size measureText(const std::string& text, const TextStyle& style);
TextImage rasteriseText(const std::string& text, const TextStyle& style, float scale);

}  // namespace tovin
