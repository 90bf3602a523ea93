/*
 * Builds a notice when it enters the stage, from the strings given to the constructor, and removes
 * it when its button is tapped.
 */
#include "Dialog/NotifyPopup.h"

#include "Screen/Ui.h"

namespace tovin {
namespace {

// A title may be a whole sentence, and then wraps inside the panel.
constexpr float kTitleWidth = 400;
constexpr float kTitleHeight = 240;

}  // namespace

void NotifyPopup::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter.x + 10, ui::kCenter.y));
    // Anchored at its top edge, the title's box hangs from y 500 down to 260.
    add(ui::label(title_, 40)
            .box(kTitleWidth, kTitleHeight)
            .color(ui::kTitleBrown)
            .anchor(0.5, 1)
            .at(ui::kCenter.x + 30, 500));
    add(ui::label(text_, 25).centeredIn(300, 200).color(ui::kTitleBrown).at(500, 350));
    add(ui::button("UI/okbtn.png")
            .anchor(0.5, 1)
            .at(ui::kCenter.x, ui::kHeight / 3 + 30)
            .onTap(this, &NotifyPopup::closeTouchUpInsideAction));
}

void NotifyPopup::closeTouchUpInsideAction() {
    ui::playButtonSound();
    // Removal comes last, since the parent may hold the last reference to the popup.
    removeFromParent();
}

}  // namespace tovin
