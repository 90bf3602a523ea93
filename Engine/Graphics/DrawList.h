// Everything one frame draws, as quads in the design space, batched by texture, blend and clip.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Texture.h"

namespace tovin {

enum class Blend { Normal, Additive };

// Corners run bottom left, bottom right, top right, top left.
struct Quad {
    std::array<Point, 4> corners;
    // In fractions of the texture, from its top left.
    std::array<Point, 4> texels;
    Color color;

    bool operator==(const Quad&) const = default;
};

// Whether the quad moved by less than half a pixel of the window and changed in nothing else: on the screen it looks
// the same, so slow motion need not be drawn again until it shows.
bool looksUnchanged(const Quad& before, const Quad& after, Point pixelScale);

// A run of quads that can be drawn in one call.
struct Batch {
    Ref<Texture> texture;
    Blend blend = Blend::Normal;
    std::optional<Rect> clip;
    std::size_t quadCount = 0;

    bool operator==(const Batch& other) const {
        return texture == other.texture && blend == other.blend && clip == other.clip && quadCount == other.quadCount;
    }
};

class DrawList {
public:
    // Empties the list for a frame with that many pixels per design unit, across and up. Quads wholly outside `view`
    // are left out, so that a picture parked off the screen is not uploaded.
    void reset(Point pixelScale = {1, 1}, std::optional<Rect> view = {});
    Point getPixelScale() const { return pixelScale_; }

    // A null texture gives a plain fill.
    void addQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    // Stretches `source` (design units from the texture's top left) over `target`, which `toWorld` then places.
    void addImage(Texture& texture, const Rect& source, const Rect& target, const Affine& toWorld, Color color);
    void addFill(const Rect& target, const Affine& toWorld, Color color);

    // Takes out the quads that a later one hides under its opaque part, so that what lies under a panel is neither
    // drawn nor, when it moves, drawn again with the panel over it. It changes no pixel of the frame.
    void leaveOutCovered();

    // Clips nest.
    void pushClip(const Rect& world);
    void popClip() { clips_.pop_back(); }

    const std::vector<Quad>& getQuads() const { return quads_; }
    const std::vector<Batch>& getBatches() const { return batches_; }
    bool operator==(const DrawList&) const = default;
    // Becomes `next`, but keeps its own quads where `next`, laid out alike, changed them by less than shows: they are
    // still where the screen shows them, and so slow motion adds up until it is drawn.
    void takeSeenChanges(const DrawList& next);

private:
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    Point pixelScale_{1, 1};
    std::optional<Rect> view_;
};

}  // namespace tovin
