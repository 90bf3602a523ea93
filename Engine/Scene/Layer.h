// Nodes as large as the screen: a scene, a layer, and a layer filled with one colour.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

// Placed by its lower left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

// The root of what is on the stage.
class Scene : public Layer {};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = kClear) : fill_(fill) {}

    // The fill's opacity is its own: it does not reach the children.
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Color fill_;
};

}  // namespace tovin
