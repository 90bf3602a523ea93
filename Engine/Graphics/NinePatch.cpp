/*
 * Draws a picture as a grid of three by three pieces, so that it fills any content size. The
 * source is cut into equal thirds, while strips sets the target's edges so that the corners keep
 * the picture's own measure.
 */
#include "Engine/Graphics/NinePatch.h"

#include <algorithm>

#include "Engine/Graphics/DrawList.h"

namespace tovin {
namespace {

// The four edges of the three strips along one side.
std::array<float, 4> strips(float length, float pictureLength) {
    // A picture side of 30 stretched to 100 gives edges 0, 10, 90, 100. At a length of 12 the
    // corners stop at half, giving 0, 6, 6, 12 with an empty middle.
    const float corner = std::min(pictureLength / 3, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

Ref<NinePatch> NinePatch::create(const std::string& file) {
    Ref<Texture> texture = TextureCache::getInstance()->load(file);
    return texture ? makeRef<NinePatch>(std::move(texture)) : nullptr;
}

NinePatch::NinePatch(Ref<Texture> texture) : NinePatch(std::move(texture), {}) {}

NinePatch::NinePatch(Ref<Texture> texture, const Rect& rect) : texture_(std::move(texture)), rect_(rect) {
    // An empty rectangle stands for the whole texture; the constructor without one relies on this.
    if (texture_ && rect_ == Rect{}) rect_ = Rect::of({}, texture_->getSize());
    setAnchorPoint({0.5F, 0.5F});
    Node::setContentSize(rect_.size());
}

std::string NinePatch::shownPicture() const {
    return texture_ ? texture_->getFile() : "";
}

void NinePatch::draw(DrawList& list, const DrawState& state) {
    if (!texture_) return;
    const Size size = getContentSize();
    const Rect source = texture_->withoutBleed(rect_);
    // At its own size nothing stretches, so one image does instead of nine.
    if (size == rect_.size()) {
        list.addImage(*texture_, source, Rect::of({}, size), state.toWorld, state.color);
        return;
    }
    const auto xs = strips(size.width, rect_.width);
    const auto ys = strips(size.height, rect_.height);
    const Size third = source.size() * (1.0F / 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Target rows count from the bottom but the texture from its top, so row 0 takes the
            // lowest third.
            const Point from{source.x + static_cast<float>(column) * third.width,
                             source.y + static_cast<float>(2 - row) * third.height};
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            list.addImage(*texture_, Rect::of(from, third), target, state.toWorld, state.color);
        }
    }
}

}  // namespace tovin
