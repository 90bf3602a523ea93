// The credits.
#pragma once

#include "Shell/SettingsPopup.h"

namespace tovin {

// Lines are placed at fixed heights, from 430 down to 260, with no automatic layout, so a new line
// needs a free height of its own.
class About : public SettingsPopup {
public:
    void onEnter() override {
        DialogLayer::onEnter();
        addPanel("UI/popup.png");
        addTitle("about", 525);
        addLine("A day at the village fair", 20, 430);
        addLine("Tovin 1.0", 35, 400);
        addLine("Executive Producer", 30, 320);
        addLine("The Tovin Project", 25, 285);
        addLine("And Production Team", 25, 260);
        addCloseButton({720, 530});
    }

private:
    // The anchor makes `top` the upper edge: a line at 400 hangs down from there, centred on
    // kTextX.
    void addLine(const std::string& text, float size, float top) {
        add(ui::label(text, size).color(ui::kBodyNavy).anchor(0.5, 1).at(kTextX, top));
    }
};

}  // namespace tovin
