// The amount that rises from a seat when its KEN changes, and then removes itself.
#pragma once

#include <algorithm>
#include <utility>

#include "Screen/Ui.h"

namespace tovin {

class QNKENFly : public Control {
public:
    static constexpr float kRise = 100;
    static constexpr float kSeconds = 2;

    // The figure stands on its place rather than round it: placed where the seat's KEN hangs from, it rises from the
    // top of that line over the avatar and never lies on the KEN it changes.
    explicit QNKENFly(const std::string& text)
        : figure_(add(ui::bitmapLabel(text, "fonts/bluefont.fnt", 300).anchor(0.5F, 0))) {}

    // A seat just under the top edge has less than the whole rise above it: there the figure stops at the edge, whole.
    void onEnter() override {
        Control::onEnter();
        if (std::exchange(rising_, true)) return;
        const float room = ui::kHeight - figure_->getWorldBox().top();
        runAction(act::sequence(act::moveBy(kSeconds, {0, std::clamp(room, 0.F, kRise)}), act::removeSelf()));
    }

private:
    Ref<BitmapLabel> figure_;
    bool rising_ = false;
};

}  // namespace tovin
