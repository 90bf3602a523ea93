// A label that remembers its outline.
#pragma once

#include "Engine/Graphics/Label.h"

namespace tovin {

// The engine redraws a label whenever it changes, so the `update` flags make no difference.
class KVControlLabelStroke : public Label {
public:
    using Label::Label;

    static Ref<KVControlLabelStroke> create(const std::string& text, const std::string& fontFile, float fontSize) {
        return makeRef<KVControlLabelStroke>(text, fontFile, fontSize);
    }

    void setStroke(Color color, float width, bool /*update*/ = true) {
        strokeColor_ = color;
        stroked_ = true;
        setOutline(color, width);
    }
    void removeStroke(bool /*update*/ = true) { setOutline(strokeColor_, 0); }

    Color getStrokeColor() const { return strokeColor_; }
    bool getIsStroke() const { return stroked_; }
    void setIsStroke(bool stroked) { stroked_ = stroked; }

private:
    Color strokeColor_ = kBlack;
    bool stroked_ = false;
};

}  // namespace tovin
