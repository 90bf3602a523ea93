// A picture, or a rectangle of one, anchored at its centre.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace tovin {

class Sprite : public Node {
public:
    // Null when the picture cannot be loaded.
    static Ref<Sprite> create(const std::string& file);

    // Without a texture the sprite has no size and draws nothing.
    explicit Sprite(Ref<Texture> texture = nullptr);
    Sprite(Ref<Texture> texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    // Shows the whole of it.
    void setTexture(Ref<Texture> texture);
    // In design units from the texture's top left. The sprite takes the rectangle's size.
    Rect getTextureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);
    void setFlippedX(bool flipped) { changeTo(flippedX_, flipped); }

    std::string shownPicture() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool flippedX_ = false;
};

}  // namespace tovin
