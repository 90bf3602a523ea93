/*
 * Shows one chat line: the sender's name, cut to ten characters, beside either the text or the
 * picture the text is a code for.
 */
#include "CustomControl/QNItemChat.h"

#include "CustomControl/QNEmoticon.h"
#include "Support/Utilities.h"

namespace tovin {

QNItemChat::QNItemChat()
    : name_(add(ui::label("", 20).color({255, 255, 0}).anchor(0, 1).at(5, 50))),
      text_(add(ui::label("", 20).box(275, 50, HAlign::Left).anchor(0, 1).at(120, 50))),
      emoticon_(add(ui::make<Sprite>().anchor(0, 1).at(120, 50).scale(0.85F))) {
    setContentSize({390, 45});
}

void QNItemChat::chat(const std::string& name, const std::string& text) {
    name_->setString(subString(name, 10) + ":");
    const auto picture = emoticonPicture(text);
    if (picture) {
        emoticon_->setTexture(TextureCache::getInstance()->load(*picture));
    } else {
        text_->setString(text);
    }
    // List rows are reused, so both parts are set each time; otherwise an earlier picture would
    // stay beside a new text.
    emoticon_->setVisible(picture.has_value());
    text_->setVisible(!picture);
}

}  // namespace tovin
