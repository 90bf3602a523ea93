/*
 * Picks gestures from a seeded generator and sends them through the driver, counting the scene in
 * front before each one. Since every choice draws from the same generator, the number and order of
 * draws are part of what makes a seed repeatable.
 */
#include "tools/player/Monkey.h"

#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr std::array kTexts{"Lan",  "1234",      ":)",
                            "%s%n", "Ngựa 马 🐎", "a much longer line than any of the fields is wide"};

// Walks parents before children. An invisible node hides its whole subtree. With button A, then a
// dialog holding button B, A is collected, dropped at the dialog, and only B remains.
void collectWidgets(Node& node, std::vector<Node*>& widgets) {
    if (!node.isVisible()) return;
    // A dialog hides from the finger all that was drawn before it.
    if (dynamic_cast<DialogLayer*>(&node)) {
        widgets.clear();
    } else if (node.getTouchMode() == TouchMode::Single) {
        widgets.push_back(&node);
    }
    for (const Ref<Node>& child : node.getChildren()) collectWidgets(*child, widgets);
}

}  // namespace

std::map<std::string, int> Monkey::play(int gestures) {
    std::map<std::string, int> visits;
    for (; gestures > 0; --gestures) {
        stayInTheGame();
        ++visits[classNameOf(*Stage::getInstance()->getRunningScene())];
        // About one gesture in five is followed by 0 to 59 frames, the others by 0 to 3, so two
        // gestures can fall within the same frame.
        gesture();
        // Mostly in haste, now and then with time for the server to answer.
        for (int frames = below(below(5) == 0 ? 60 : 4); frames > 0; --frames) driver_.frame();
    }
    return visits;
}

void Monkey::gesture() {
    // One draw decides everything. With a text field open, 0 to 49 types and presses Return, 50 to
    // 69 types and presses Backspace, and 70 upwards falls through to the taps, drags, wheel and
    // back key below.
    const int choice = below(100);
    if (Stage::getInstance()->getTextInput() && choice < 70) {
        driver_.type(kTexts[below(kTexts.size())]);
        if (Stage::getInstance()->getTextInput()) driver_.press(choice < 50 ? Key::Return : Key::Backspace);
    } else if (choice < 55) {
        tapWidget();
    } else if (choice < 88) {
        driver_.tap(anywhere());
    } else if (choice < 94) {
        // Drawn before the call, because C++ leaves the order of argument evaluation open and the
        // same seed must give the same drag.
        const Point from = anywhere();
        driver_.drag(from, anywhere());
    } else if (choice < 98) {
        const Point at = anywhere();
        driver_.wheel(at, static_cast<float>(below(7) - 3));
    } else {
        driver_.back();
    }
}

void Monkey::tapWidget() {
    std::vector<Node*> widgets;
    collectWidgets(*Stage::getInstance()->getRunningScene(), widgets);
    // The empty case must come first, as `below(0)` would divide by zero.
    driver_.tap(widgets.empty() ? anywhere()
                                : widgets[below(static_cast<int>(widgets.size()))]->getWorldBox().center());
}

void Monkey::stayInTheGame() {
    Node* prompt = Stage::getInstance()->getRunningScene()->getChildByTag(TAG_POPUP_EXIT);
    // The tag alone is not enough: the prompt is removed only while the exit caption is also
    // found.
    if (prompt && driver_.find(Target::text(ui::text("exit")))) prompt->removeFromParent();
}

}  // namespace tovin
