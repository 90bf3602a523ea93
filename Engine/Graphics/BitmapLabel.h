// Text set from the pictures of a bitmap font (a text ".fnt" file and its page), anchored at its centre.
#pragma once

#include "Engine/Graphics/BitmapFont.h"
#include "Engine/Graphics/Label.h"

namespace tovin {

// A text with a character that the font lacks is set in the font's TrueType face instead, since these labels also show
// players' names. Colour it with setTint.
class BitmapLabel : public Node {
public:
    // Null when the font cannot be loaded.
    static Ref<BitmapLabel> create(const std::string& text, const std::string& fontFile, float wrapWidth = 0);

    // Shows nothing when the font cannot be loaded. The label is as large as its text; a wrapWidth of 0 never wraps.
    BitmapLabel(std::string text, const std::string& fontFile, float wrapWidth = 0);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    void setAlignment(HAlign alignment);

    std::string shownText() const override { return getString(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void layOut();
    void useFallback();

    std::string text_;
    float wrapWidth_;
    HAlign alignment_ = HAlign::Left;
    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> page_;
    // Font pixels per design unit.
    float scale_ = 1;
    std::vector<BitmapFont::PlacedGlyph> glyphs_;
    Ref<Label> fallback_;
};

}  // namespace tovin
