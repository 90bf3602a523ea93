/*
 * Shows a rectangle of a shared texture and keeps the node's size equal to that rectangle. Setting
 * a texture resets the rectangle to the whole picture, so a narrower one must be set afterwards,
 * as the second constructor does.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/DrawList.h"

namespace tovin {

Ref<Sprite> Sprite::create(const std::string& file) {
    Ref<Texture> texture = TextureCache::getInstance()->load(file);
    return texture ? makeRef<Sprite>(std::move(texture)) : nullptr;
}

Sprite::Sprite(Ref<Texture> texture) {
    setAnchorPoint({0.5F, 0.5F});
    setTexture(std::move(texture));
}

Sprite::Sprite(Ref<Texture> texture, const Rect& rect) : Sprite(std::move(texture)) {
    setTextureRect(rect);
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (texture != texture_) noteChange();
    texture_ = std::move(texture);
    setTextureRect(texture_ ? Rect::of({}, texture_->getSize()) : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    changeTo(rect_, rect);
    Node::setContentSize(rect.size());
}

std::string Sprite::shownPicture() const {
    return texture_ ? texture_->getFile() : "";
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!texture_) return;
    // A flipped target starts at the right edge and runs left: 40 wide, it is x 40 and width -40,
    // which covers the same area mirrored.
    const Rect target = flippedX_ ? Rect{rect_.width, 0, -rect_.width, rect_.height} : Rect::of({}, rect_.size());
    list.addImage(*texture_, texture_->withoutBleed(rect_), target, state.toWorld, state.color);
}

}  // namespace tovin
