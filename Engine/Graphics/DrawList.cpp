/*
 * Collects a frame's quads in drawing order, grouped into batches that share texture, blend and
 * clip. The batches' counts add up to the number of quads, and each batch owns the next stretch of
 * them, so both lists must change together. Images and fills both pass through addQuad, which
 * drops what can't be seen. After the frame is collected, leaveOutCovered can thin it out, and
 * takeSeenChanges can carry a newer frame into this one.
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <cmath>

namespace tovin {
namespace {

// Lower left, lower right, upper right, upper left before the transform; addImage lists its texels
// and opaqueArea reads its corners in this same order.
std::array<Point, 4> cornersOf(const Rect& rect, const Affine& transform) {
    return {transform.apply({rect.x, rect.y}), transform.apply({rect.right(), rect.y}),
            transform.apply({rect.right(), rect.top()}), transform.apply({rect.x, rect.top()})};
}

// True only when all four corners lie beyond the same side. A turned quad that passes a corner of
// the view may be kept although unseen, but no visible one is dropped.
bool liesOutside(const Quad& quad, const Rect& view) {
    const auto beyond = [&](auto&& side) { return std::ranges::all_of(quad.corners, side); };
    return beyond([&](Point p) { return p.x <= view.x; }) || beyond([&](Point p) { return p.x >= view.right(); }) ||
           beyond([&](Point p) { return p.y <= view.y; }) || beyond([&](Point p) { return p.y >= view.top(); });
}

// Occluders kept at a time, and the least share of the view that one must cover to be kept.
constexpr std::size_t kMostCovers = 8;
constexpr float kLeastCoverShare = 1.0F / 32;

Rect boundsOf(const Quad& quad) {
    Rect bounds = Rect::of(quad.corners[0], {});
    for (const Point corner : quad.corners) bounds = bounds.united(Rect::of(corner, {}));
    return bounds;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

// The world rectangle that the quad paints opaque, or none. Only a quad upright and unturned in the world and in its
// texture tells it simply, and such are the panels and backgrounds that hide what lies under them.
std::optional<Rect> opaqueArea(const Quad& quad, const Batch& batch, Point pixelScale) {
    if (quad.color.a != 0xFF || batch.blend != Blend::Normal) return std::nullopt;
    const auto& [c0, c1, c2, c3] = quad.corners;
    // Checks that the corners form an upright rectangle with some width and height. A mirrored one
    // passes, as only equal coordinates are asked for.
    if (c0.y != c1.y || c2.y != c3.y || c0.x != c3.x || c1.x != c2.x || c0.x == c1.x || c0.y == c3.y) {
        return std::nullopt;
    }
    Rect area = boundsOf(quad);
    if (batch.texture) {
        const std::optional<Rect>& part = batch.texture->getOpaquePart();
        const auto& [t0, t1, t2, t3] = quad.texels;
        // The texels must be as upright as the corners, and their difference along each side not
        // zero, because span divides by it.
        if (!part || t0.y != t1.y || t2.y != t3.y || t0.x != t3.x || t1.x != t2.x || t0.x == t1.x || t0.y == t3.y) {
            return std::nullopt;
        }
        // From the texture's fractions to the world, along each side.
        const auto span = [](float from, float to, float texelFrom, float texelTo, float partFrom, float partTo) {
            const float low = std::max(partFrom, std::min(texelFrom, texelTo));
            const float high = std::min(partTo, std::max(texelFrom, texelTo));
            // With a side from 100 to 200, texels 0 to 1 and an opaque part from 0.1 to 0.9, the
            // places are 110 and 190, so span gives start 110 and length 80. Mirrored texels swap
            // the two places, hence the min and max.
            const auto place = [&](float texel) {
                return from + (texel - texelFrom) / (texelTo - texelFrom) * (to - from);
            };
            return std::pair{std::min(place(low), place(high)),
                             std::max(place(low), place(high)) - std::min(place(low), place(high))};
        };
        const auto [x, width] = span(c0.x, c1.x, t0.x, t1.x, part->x, part->right());
        const auto [y, height] = span(c0.y, c3.y, t0.y, t3.y, part->y, part->top());
        area = {x, y, width, height};
    }
    // A pixel whose middle lies inside the area is painted by the quad alone.
    const float across = 1 / pixelScale.x;
    // One pixel goes from each side, as an edge pixel may be covered only partly: at 2 pixels per
    // unit, a width of 100 becomes 99.
    const float up = 1 / pixelScale.y;
    area = {area.x + across, area.y + up, area.width - 2 * across, area.height - 2 * up};
    // The quad paints nothing outside its clip, so it hides nothing there.
    if (batch.clip) area = area.intersected(*batch.clip);
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

}  // namespace

// Colour and texels must match exactly; only the corners may move, each by less than half a pixel
// along either axis.
bool looksUnchanged(const Quad& before, const Quad& after, Point pixelScale) {
    constexpr float kUnseenPixels = 0.5F;
    if (before.color != after.color || before.texels != after.texels) return false;
    for (std::size_t corner = 0; corner < before.corners.size(); ++corner) {
        const Point moved = after.corners[corner] - before.corners[corner];
        if (std::abs(moved.x) * pixelScale.x >= kUnseenPixels || std::abs(moved.y) * pixelScale.y >= kUnseenPixels) {
            return false;
        }
    }
    return true;
}

void DrawList::takeSeenChanges(const DrawList& next) {
    // Quads are compared by index, which makes sense only while both lists have the same
    // structure.
    if (next.pixelScale_ != pixelScale_ || next.batches_ != batches_ || next.quads_.size() != quads_.size()) {
        *this = next;
        return;
    }
    for (std::size_t index = 0; index < quads_.size(); ++index) {
        // An unseen move keeps the old quad, so slow drift adds up against it. At 0.2 pixels a
        // frame, 0.2 and 0.4 are passed over and 0.6 is taken; storing each small step would hide
        // the drift for good.
        if (!looksUnchanged(quads_[index], next.quads_[index], pixelScale_)) quads_[index] = next.quads_[index];
    }
}

void DrawList::reset(Point pixelScale, std::optional<Rect> view) {
    quads_.clear();
    batches_.clear();
    clips_.clear();
    pixelScale_ = pixelScale;
    view_ = view;
}

void DrawList::addQuad(Texture* texture, const Quad& quad, Blend blend) {
    if (quad.color.a == 0 || (view_ && liesOutside(quad, *view_))) return;
    const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
    // Only the last batch may grow. Joining an earlier one would draw this quad beneath those
    // added in between.
    const bool continues = !batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend &&
                           batches_.back().clip == clip;
    if (!continues) batches_.push_back({texture, blend, clip});
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

void DrawList::addImage(Texture& texture, const Rect& source, const Rect& target, const Affine& toWorld, Color color) {
    if (target.width == 0 || target.height == 0) return;
    const Size size = texture.getSize();
    // SDL refuses a whole batch for one texel outside the texture.
    const auto across = [&](float x) { return std::clamp(x / size.width, 0.0F, 1.0F); };
    const auto down = [&](float y) { return std::clamp(y / size.height, 0.0F, 1.0F); };
    // Source rectangles count downwards from the top of the texture, so source.y is the top edge
    // and goes to the target's upper corners. In a texture 256 wide, x 64 becomes 0.25.
    const float left = across(source.x);
    const float right = across(source.right());
    const float top = down(source.y);
    const float bottom = down(source.y + source.height);
    addQuad(&texture,
            {cornersOf(target, toWorld), {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, color});
}

void DrawList::addFill(const Rect& target, const Affine& toWorld, Color color) {
    // Without a texture, an opaque colour makes the fill a cover over its whole area, less the
    // edge pixels.
    addQuad(nullptr, {cornersOf(target, toWorld), {}, color});
}

void DrawList::leaveOutCovered() {
    // A view of 1280 by 720 asks for at least 28800 square units. Without a view any size will do.
    const float leastArea = view_ ? kLeastCoverShare * view_->width * view_->height : 0;
    std::vector<Rect> covers;
    std::vector<bool> covered(quads_.size());
    std::size_t end = quads_.size();
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        // Goes from the topmost quad down, so the covers at hand all lie above the quad being
        // tested. With 10 quads and 3 in the last batch, this visits 9, 8 and 7, and end then
        // becomes 7.
        for (std::size_t index = end; index-- > end - batch->quadCount;) {
            const Quad& quad = quads_[index];
            const Rect bounds = boundsOf(quad);
            // One cover must hide the quad alone; two that hide it only together don't count. A
            // hidden quad isn't tried as a cover itself.
            if (std::ranges::any_of(covers, [&](const Rect& cover) { return within(bounds, cover); })) {
                covered[index] = true;
                continue;
            }
            // With the list of covers full, the walk goes on just to test the remaining quads
            // against them.
            if (covers.size() == kMostCovers || bounds.width * bounds.height < leastArea) continue;
            if (const auto area = opaqueArea(quad, *batch, pixelScale_);
                area && area->width * area->height >= leastArea) {
                covers.push_back(*area);
            }
        }
        end -= batch->quadCount;
    }
    if (std::ranges::find(covered, true) == covered.end()) return;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::size_t index = 0;
    for (Batch& batch : batches_) {
        for (std::size_t last = index + batch.quadCount; index < last; ++index) {
            if (covered[index]) continue;
            // Batches that become neighbours are joined: if B vanishes from A, B, A, one A
            // remains. A batch with no quad left is never begun.
            const bool continues = !batches.empty() && batches.back().texture == batch.texture &&
                                   batches.back().blend == batch.blend && batches.back().clip == batch.clip;
            if (!continues) batches.push_back({batch.texture, batch.blend, batch.clip});
            ++batches.back().quadCount;
            quads.push_back(quads_[index]);
        }
    }
    quads_ = std::move(quads);
    batches_ = std::move(batches);
}

void DrawList::pushClip(const Rect& world) {
    // A nested clip can only narrow the outer one: 50 to 150 inside 0 to 100 leaves 50 to 100.
    // That is why addQuad needs to look only at the last.
    clips_.push_back(clips_.empty() ? world : world.intersected(clips_.back()));
}

}  // namespace tovin
