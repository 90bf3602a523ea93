/*
 * Shows text through an image that is kept between frames. The setters go through change, which
 * drops the measured size and the image only when a value really differs; getContentSize and draw
 * make them again when next asked.
 */
#include "Engine/Graphics/Label.h"

#include <algorithm>

#include "Engine/Graphics/DrawList.h"

namespace tovin {
namespace {

// The node's own scale counts in steps, so that a label that swells or zooms is not rasterised in every frame.
float rasterScale(const Affine& toWorld, Point pixelScale) {
    // The length of the longer transformed axis, so rotation alone does not alter it.
    const float own = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    // Rounds up to a power of the square root of 2: 1.2 becomes about 1.41. The 0.05 lets a scale
    // just above a step, such as 1.01, stay on it.
    const float stepped = std::exp2(std::ceil(std::log2(own) * 2 - 0.05F) / 2);
    // Written so that a scale of 0 also ends at 0.5.
    return (stepped > 0.5F ? std::min(stepped, 4.0F) : 0.5F) * std::max(pixelScale.x, pixelScale.y);
}

// Text that straddles pixels is blurred.
Affine snapped(Affine toWorld, Point corner, Point pixelScale) {
    // Turned or scaled text is left alone, since a shift could not line its pixels up with the
    // screen's.
    if (toWorld.a != 1 || toWorld.d != 1) return toWorld;
    const Point at = toWorld.apply(corner);
    // At 2 pixels per unit, a corner at 10.3 is pixel 20.6, which rounds to 21, so the label moves
    // by 0.2.
    toWorld.tx += std::round(at.x * pixelScale.x) / pixelScale.x - at.x;
    toWorld.ty += std::round(at.y * pixelScale.y) / pixelScale.y - at.y;
    return toWorld;
}

}  // namespace

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), style_{.font = std::move(font), .size = fontSize} {
    setAnchorPoint({0.5F, 0.5F});
}

void Label::setString(const std::string& text) {
    change(text_, text);
}

void Label::setFontSize(float size) {
    change(style_.size, size);
}

void Label::setTextColor(Color color) {
    change(style_.color, color);
}

void Label::setOutline(Color color, float width) {
    change(style_.outlineColor, color);
    change(style_.outlineWidth, width);
}

void Label::setDimensions(Size box) {
    change(style_.box, box);
}

void Label::setEvenLines(bool even) {
    change(style_.evenLines, even);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(style_.horizontal, horizontal);
    change(style_.vertical, vertical);
}

Size Label::getContentSize() const {
    if (!measured_) measured_ = measureText(text_, style_);
    return *measured_;
}

void Label::draw(DrawList& list, const DrawState& state) {
    // An image that is somewhat too fine will do.
    const float needed = rasterScale(state.toWorld, list.getPixelScale());
    // One step of rasterScale is about 1.41, below 1.5, so shrinking by one step keeps the image
    // and shrinking by two replaces it. Growing past the image's scale replaces it at once.
    if (image_.scale < needed || image_.scale > 1.5F * needed) image_ = rasteriseText(text_, style_, needed);
    if (!image_.texture) return;
    list.addImage(*image_.texture, Rect::of({}, image_.area.size()), image_.area,
                  snapped(state.toWorld, image_.area.origin(), list.getPixelScale()), state.color);
}

}  // namespace tovin
