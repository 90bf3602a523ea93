// Shows a line that is being edited, with a blinking caret, and slides it sideways to keep the caret in sight.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Layer.h"

namespace tovin {

class TextLineView : public Node {
public:
    struct Content {
        std::string beforeCaret;
        // What an input method is still working on; it is underlined.
        std::string composition;
        std::string afterCaret;
        // Shown faintly while there is nothing else.
        std::string placeholder;
        bool editing = false;
    };

    explicit TextLineView(Size size);

    void setFont(const std::string& font, float size);
    void setColor(Color color);
    void show(Content content);

private:
    float widthOf(const std::string& text);
    void layOut();
    void placeCaret();

    Content content_;
    Color color_{40, 40, 48};
    Ref<Label> label_;
    Ref<Label> ruler_;
    Ref<ColorLayer> caret_;
    Ref<ColorLayer> underline_;
    float scroll_ = 0;
};

}  // namespace tovin
