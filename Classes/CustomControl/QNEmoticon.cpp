/*
 * Maps chat codes to emoticon pictures and offers them as a panel of buttons. Both sides use the
 * one table: emoticonPicture looks a text up in it, and a tapped button hands its code to the
 * delegate and closes the panel.
 */
#include "CustomControl/QNEmoticon.h"

#include <algorithm>
#include <array>

#include "Screen/Ui.h"

namespace tovin {
namespace {

// The order is fixed by the picture files: the code at index 13, ":)", belongs to emoticon/14.png.
constexpr std::array kCodes{"x_x", ":A", ":|",       "@:)", ":D", "(music)", ">.<", "v.v",        "$.$", "T.T",
                            ":p",  ":o", "(puking)", ":)",  ":(", ":))",     "(n)", "(headbang)", "?",   "(y)"};
constexpr int kPerRow = 5;
constexpr int kPitch = 70;

std::string pictureAt(std::ptrdiff_t index) {
    return "emoticon/" + std::to_string(index + 1) + ".png";
}

float slotCenter(int slot) {
    return (static_cast<float>(slot) + 0.5F) * kPitch;
}

}  // namespace

// The whole text must equal a code; one with other words around it gives no picture.
std::optional<std::string> emoticonPicture(const std::string& text) {
    const auto* code = std::ranges::find(kCodes, text);
    if (code == kCodes.end()) return std::nullopt;
    return pictureAt(code - kCodes.begin());
}

QNEmoticon::QNEmoticon() {
    setContentSize({350, 280});
    add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).size(getContentSize()));
    for (int index = 0; index < std::ssize(kCodes); ++index) {
        add(ui::button(pictureAt(index))
                .at(slotCenter(index % kPerRow), slotCenter(index / kPerRow))
                .tag(index)
                .onTap([this, index] {
                    if (delegate_) delegate_->onEmoticonTouch(kCodes[index]);
                    hide();
                }));
    }
}

void QNEmoticon::show() {
    // Restarts the five seconds when the panel is shown again.
    stopAllActions();
    setVisible(true);
    runAction(act::after(5, [this] { hide(); }));
}

}  // namespace tovin
