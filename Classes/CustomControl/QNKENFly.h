// The amount that rises from a seat when its KEN changes, and then removes itself.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNKENFly : public Control {
public:
    // The figure stands on its place rather than round it: placed where the seat's KEN hangs from, it rises from the
    // top of that line over the avatar and never lies on the KEN it changes.
    explicit QNKENFly(const std::string& text) {
        add(ui::bitmapLabel(text, "fonts/bluefont.fnt", 300).anchor(0.5F, 0));
        runAction(act::sequence(act::moveBy(2, {0, 100}), act::removeSelf()));
    }
};

}  // namespace tovin
