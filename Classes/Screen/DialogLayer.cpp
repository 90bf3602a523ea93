/*
 * Gives dialogs their dimmed ground, their tick and their answer to the back key. The key is
 * turned into a press of a button on the dialog, found by its picture, so closing runs the same
 * handler as a touch.
 */
#include "Screen/DialogLayer.h"

#include "Engine/Controls/Button.h"
#include "Screen/MainLayer.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// The first button in sight that shows the picture, short of a dialog within this one, which hears the key first.
Button* findButton(Node& node, const std::string& picture) {
    // Searches depth first. A hidden child is skipped with all it contains, while a disabled
    // button is passed over but still searched inside.
    for (const Ref<Node>& child : node.getChildren()) {
        if (!child->isVisible() || dynamic_cast<DialogLayer*>(child.get())) continue;
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isEnabled() && button->shownPicture() == picture) return button;
        if (Button* inner = findButton(*child, picture)) return inner;
    }
    return nullptr;
}

}  // namespace

DialogLayer::DialogLayer(bool transparent)
    : ColorLayer(transparent ? kClear : kBlack.withAlpha(100)), transparent_(transparent) {
    setBackKeyEnabled(!transparent_);
}

DialogLayer::~DialogLayer() {
    QNLog::writeLog("release Dialog Layer");
}

void DialogLayer::showWaiting() {
    MainLayer::showWaiting();
}

void DialogLayer::dismissWaiting() {
    MainLayer::dismissWaiting();
}

void DialogLayer::onEnter() {
    ColorLayer::onEnter();
    setTouchMode(TouchMode::Single);
    scheduleTick(*this);
}

void DialogLayer::onBackKey() {
    for (const char* picture : {"UI/close.png", "farm/exit.png", "UI/cancelbtn.png"}) {
        if (Button* button = findButton(*this, picture)) {
            button->sendEvent(ControlEvent::TouchUpInside);
            // Stops at once: one key press stands for one button, and the handler may have closed
            // the dialog.
            return;
        }
    }
}

}  // namespace tovin
