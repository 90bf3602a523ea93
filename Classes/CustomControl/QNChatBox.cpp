#include "CustomControl/QNChatBox.h"

#include "CustomControl/QNEmoticon.h"

namespace tovin {

QNChatBox::QNChatBox()
    : background_(add(ui::ninePatch("UI/chatbox.png"))),
      label_(add(ui::label("", 25).centeredIn(200, 100))),
      emoticon_(add(ui::make<Sprite>())) {}

void QNChatBox::show(const std::string& text) {
    const auto picture = emoticonPicture(text);
    if (picture) {
        emoticon_->setTexture(TextureCache::getInstance()->load(*picture));
    } else {
        label_->setString(text);
    }
    emoticon_->setVisible(picture.has_value());
    label_->setVisible(!picture);
    const Size size = picture ? emoticon_->getContentSize() : label_->getContentSize();
    background_->setContentSize({size.width + 5, size.height + 5});

    stopAllActions();
    setVisible(true);
    if (autoHide_) runAction(act::after(4, [this] { hide(); }));
}

}  // namespace tovin
