// Outlines for labels and sprites, made of tinted copies set around a circle.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin {

// Each gives a node to add behind the original, in the same parent. It is `size` larger on every side.
Ref<Node> createStroke(Label& label, int size, Color color, int opacity);
// Sized for a box of that width and height, when neither is 0.
Ref<Node> createStroke(Label& label, int size, int width, int height, Color color, int opacity);
Ref<Node> createSpriteStroke(Sprite& sprite, int size, Color color, int opacity);

}  // namespace tovin
