/*
 * Shows a text that is exactly an emoticon code as its picture, and other text as a label, in a
 * bubble sized to fit.
 */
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
    // Measured only now, since the size depends on the content just set.
    const Size size = picture ? emoticon_->getContentSize() : label_->getContentSize();
    const Size bubble{size.width + 5, size.height + 5};
    background_->setContentSize(bubble);
    // The anchor says which side of its position the bubble takes: beside the seat that speaks, not over its face.
    const Point anchor = getAnchorPoint();
    // An anchor of (0, 0) with a bubble of 100 by 50 gives (50, 25); an anchor in the centre gives
    // (0, 0).
    const Point middle{(0.5F - anchor.x) * bubble.width, (0.5F - anchor.y) * bubble.height};
    for (Node* part : std::initializer_list<Node*>{background_.get(), label_.get(), emoticon_.get()}) {
        part->setPosition(middle);
    }

    // Cancels the hiding left from an earlier line, which would otherwise cut this one short.
    stopAllActions();
    setVisible(true);
    if (autoHide_) runAction(act::after(4, [this] { hide(); }));
}

}  // namespace tovin
