// The glyphs of a bitmap font, read from its text ".fnt" file. Lengths are pixels of its one page.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Graphics/Typesetter.h"

namespace tovin {

class BitmapFont {
public:
    struct PlacedGlyph {
        // On the page, from its top left.
        Rect source;
        // In the text, from its lower left.
        Rect target;
    };
    struct SetText {
        std::vector<PlacedGlyph> glyphs;
        Size size;
    };

    static std::optional<BitmapFont> parse(std::string_view text);

    const std::string& getPageFile() const { return pageFile_; }
    // How to set what the glyphs cannot.
    const TextStyle& getFallback() const { return fallback_; }

    // One line. None when the text has a character that the font lacks.
    std::optional<SetText> setLine(const std::string& text) const;

private:
    struct Glyph {
        Rect source;
        Point offset;
        float advance = 0;
    };

    void readLine(std::string_view line);

    std::string pageFile_;
    TextStyle fallback_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace tovin
