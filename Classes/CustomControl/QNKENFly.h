// The amount that rises from a seat when its KEN changes, and then removes itself.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNKENFly : public Control {
public:
    explicit QNKENFly(const std::string& text) {
        add(ui::bitmapLabel(text, "fonts/bluefont.fnt", 300));
        runAction(act::sequence(act::moveBy(2, {0, 100}), act::removeSelf()));
    }
};

}  // namespace tovin
