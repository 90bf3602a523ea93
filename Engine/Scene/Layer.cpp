/*
 * Sizes a layer to the design size at its construction, and fills a colour layer's box, tinted by
 * the inherited colour.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Stage.h"

namespace tovin {

Layer::Layer() {
    setPlacedByCorner(true);
    setAnchorPoint({0.5F, 0.5F});
    Node::setContentSize(Stage::getInstance()->getDesignSize());
}

void ColorLayer::draw(DrawList& list, const DrawState& state) {
    list.addFill(Rect::of({}, getContentSize()), state.toWorld, state.color * fill_);
}

}  // namespace tovin
