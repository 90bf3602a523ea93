// A sprite that takes part in the board's depth sorting.
#pragma once

#include "Animation/IArrange.h"
#include "Screen/Ui.h"

namespace tovin {

class QNSpriteNode : public Arranged<Sprite> {
public:
    using Arranged::Arranged;

    // A picture that cannot be loaded gives a sprite that shows nothing.
    static Ref<QNSpriteNode> create(const std::string& file) {
        return makeRef<QNSpriteNode>(ui::picture(file).node()->getTexture());
    }
    static Ref<QNSpriteNode> createWithTexture(Ref<Texture> texture, const Rect& rect) {
        return makeRef<QNSpriteNode>(std::move(texture), rect);
    }

    Rect boundingBoxForEvent() const { return getBoundingBox(); }
};

}  // namespace tovin
