// Text in a TrueType face, anchored at its centre and rasterised at the size it really has on the screen.
#pragma once

#include "Engine/Graphics/Typesetter.h"
#include "Engine/Scene/Node.h"

namespace tovin {

// Characters that the face lacks come from the other installed faces. Text that is not valid UTF-8 is repaired.
class Label : public Node {
public:
    // `font` is a packaged font file, or else the name of an installed family. `fontSize` is the em, in design units.
    Label(std::string text, std::string font, float fontSize);

    const std::string& getString() const { return text_; }
    virtual void setString(const std::string& text);
    float getFontSize() const { return style_.size; }
    void setFontSize(float size);
    Color getTextColor() const { return style_.color; }
    void setTextColor(Color color);
    // A width of 0 removes the outline. It does not count towards the label's size.
    void setOutline(Color color, float width);

    // The label takes this size and wraps its text in it; a side of 0 follows the text.
    // Text too tall for the box is set smaller until it fits.
    void setDimensions(Size box);
    // Centred and at the top unless told otherwise.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    // Breaks wrapped text at its clauses and evens its lines out; off unless asked for.
    void setEvenLines(bool even);

    Size getContentSize() const override;
    std::string shownText() const override { return getString(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        measured_.reset();
        image_ = {};
        noteChange();
    }

    std::string text_;
    TextStyle style_;
    mutable std::optional<Size> measured_;
    TextImage image_;
};

}  // namespace tovin
