/*
 * Makes outlines by drawing the original node 24 times, shifted around a circle, with the
 * outline's own draw colour. The create functions choose the box and pass it to strokeOf, which
 * builds the Stroke node. Stroke keeps a reference to the original and visits it anew at each
 * draw.
 */
#include "Support/Stroke.h"

#include <cmath>
#include <numbers>

namespace tovin {
namespace {

constexpr int kCopies = 24;

// Draws the original itself once for each copy, so the outline follows its text and its pose.
class Stroke : public Node {
public:
    Stroke(Node& original, Size box, float radius) : original_(&original), radius_(radius) {
        setContentSize({box.width + 2 * radius, box.height + 2 * radius});
        setAnchorPoint({0.5F, 0.5F});
        // Taken over once: draw cancels the original's position, so moving the original later does
        // not move the outline.
        setPosition(original.getPosition());
    }

protected:
    void draw(DrawList& list, const DrawState& state) override {
        const bool wasVisible = original_->isVisible();
        // A hidden original is outlined too; its own flag comes back after the loop.
        original_->setVisible(true);
        const Point center = getContentSize().center() - original_->getPosition();
        for (int copy = 0; copy < kCopies; ++copy) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / kCopies;
            // Copies stand 15 degrees apart: copy 0 lies at (0, radius), copy 6 at (radius, 0).
            const Point offset = center + Point{std::sin(angle), std::cos(angle)} * radius_;
            original_->visit(list, {state.toWorld * Affine{.tx = offset.x, .ty = offset.y}, state.color});
        }
        original_->setVisible(wasVisible);
    }

private:
    Ref<Node> original_;
    float radius_;
};

Ref<Node> strokeOf(Node& original, Size box, int size, Color color, int opacity) {
    auto stroke = makeRef<Stroke>(original, box, static_cast<float>(size));
    stroke->setTint(color);
    stroke->setOpacity(opacity);
    return stroke;
}

}  // namespace

Ref<Node> createStroke(Label& label, int size, Color color, int opacity) {
    return createStroke(label, size, 0, 0, color, opacity);
}

Ref<Node> createStroke(Label& label, int size, int width, int height, Color color, int opacity) {
    const Size given{static_cast<float>(width), static_cast<float>(height)};
    // One 0 is enough to fall back to the label's own size.
    return strokeOf(label, width != 0 && height != 0 ? given : label.getContentSize(), size, color, opacity);
}

Ref<Node> createSpriteStroke(Sprite& sprite, int size, Color color, int opacity) {
    return strokeOf(sprite, sprite.getContentSize(), size, color, opacity);
}

}  // namespace tovin
