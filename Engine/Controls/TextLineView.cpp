/*
 * Draws the line from one label holding text, composition and tail together, with two colour
 * layers for caret and underline. Each change of content, font or colour runs layOut, which sets
 * the label and the timer and has placeCaret work out the scroll. A second label, never added to
 * the scene, measures the text before the caret.
 */
#include "Engine/Controls/TextLineView.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr std::string_view kBlinkTimer = "blink";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kStroke = 2;
constexpr int kPlaceholderOpacity = 120;

}  // namespace

TextLineView::TextLineView(Size size)
    : caret_(addChild(makeRef<ColorLayer>(), 1)), underline_(addChild(makeRef<ColorLayer>(), 1)) {
    // Size and both layers must exist before setFont, because its layOut already uses them.
    Node::setContentSize(size);
    setClipping(true);
    setFont("sans-serif", std::clamp(size.height * 0.5f, 12.0f, 28.0f));
}

void TextLineView::setFont(const std::string& font, float size) {
    if (label_) label_->removeFromParent();
    label_ = addChild(makeRef<Label>("", font, size));
    label_->setAnchorPoint({0, 0.5f});
    // Needs the same font and size as the label, or the caret would drift from the letters.
    ruler_ = makeRef<Label>("", font, size);
    layOut();
}

void TextLineView::setColor(Color color) {
    color_ = color;
    layOut();
}

void TextLineView::show(Content content) {
    content_ = std::move(content);
    layOut();
}

float TextLineView::widthOf(const std::string& text) {
    if (text.empty()) return 0;
    ruler_->setString(text);
    return ruler_->getContentSize().width;
}

void TextLineView::layOut() {
    const std::string text = content_.beforeCaret + content_.composition + content_.afterCaret;
    label_->setString(text.empty() ? content_.placeholder : text);
    label_->setTextColor(color_);
    label_->setOpacity(text.empty() ? kPlaceholderOpacity : 255);

    caret_->setVisible(content_.editing);
    underline_->setVisible(content_.editing && !content_.composition.empty());
    // Starting the timer anew shows the caret for a full half second after each change, so it
    // doesn't vanish during typing.
    unschedule(kBlinkTimer);
    if (content_.editing) {
        placeCaret();
        schedule(kBlinkTimer, kBlinkSeconds, [this](float) { caret_->setVisible(!caret_->isVisible()); });
    } else {
        // A line no longer edited shows its beginning again.
        scroll_ = 0;
    }
    // Comes last, since placeCaret may just have changed the scroll.
    label_->setPosition({-scroll_, getContentSize().height / 2});
}

void TextLineView::placeCaret() {
    // Leaves room for the caret's own stroke; never negative, so the clamp below gets its bounds
    // in order.
    const float room = std::max(0.0f, getContentSize().width - kStroke);
    const float compositionStart = widthOf(content_.beforeCaret);
    const float caretX = widthOf(content_.beforeCaret + content_.composition);
    const float overhang = std::max(0.0f, label_->getContentSize().width - room);
    // Moves no further than needed. With room 100, a label 300 wide, scroll 0 and the caret at
    // 150, the scroll becomes 50 and the caret stands at 100. The overhang takes back scroll when
    // text is erased, so no gap stays at the right.
    scroll_ = std::clamp(std::min(scroll_, overhang), caretX - room, caretX);

    const float height = label_->getFontSize() * 1.1f;
    const float bottom = (getContentSize().height - height) / 2;
    caret_->setFill(color_);
    caret_->setPosition({caretX - scroll_, bottom});
    caret_->setContentSize({kStroke, height});
    underline_->setFill(color_);
    underline_->setPosition({compositionStart - scroll_, bottom});
    underline_->setContentSize({caretX - compositionStart, kStroke});
}

}  // namespace tovin
