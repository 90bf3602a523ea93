// A picture that stretches to any content size while its corners keep their shape.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace tovin {

// Starts at the picture's size, anchored at its centre. The middle third each way stretches; in a box too small for
// the corners, they shrink.
class NinePatch : public Node {
public:
    // Null when the picture cannot be loaded.
    static Ref<NinePatch> create(const std::string& file);

    explicit NinePatch(Ref<Texture> texture = nullptr);
    // From a part of the texture, in design units from its top left.
    NinePatch(Ref<Texture> texture, const Rect& rect);

    Size getPictureSize() const { return rect_.size(); }
    std::string shownPicture() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
};

}  // namespace tovin
