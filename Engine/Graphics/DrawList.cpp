#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <cmath>

namespace tovin {
namespace {

std::array<Point, 4> cornersOf(const Rect& rect, const Affine& transform) {
    return {transform.apply({rect.x, rect.y}), transform.apply({rect.right(), rect.y}),
            transform.apply({rect.right(), rect.top()}), transform.apply({rect.x, rect.top()})};
}

bool liesOutside(const Quad& quad, const Rect& view) {
    const auto beyond = [&](auto&& side) { return std::ranges::all_of(quad.corners, side); };
    return beyond([&](Point p) { return p.x <= view.x; }) || beyond([&](Point p) { return p.x >= view.right(); }) ||
           beyond([&](Point p) { return p.y <= view.y; }) || beyond([&](Point p) { return p.y >= view.top(); });
}

}  // namespace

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
    if (next.pixelScale_ != pixelScale_ || next.batches_ != batches_ || next.quads_.size() != quads_.size()) {
        *this = next;
        return;
    }
    for (std::size_t index = 0; index < quads_.size(); ++index) {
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
    const float left = across(source.x);
    const float right = across(source.right());
    const float top = down(source.y);
    const float bottom = down(source.y + source.height);
    addQuad(&texture,
            {cornersOf(target, toWorld), {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, color});
}

void DrawList::addFill(const Rect& target, const Affine& toWorld, Color color) {
    addQuad(nullptr, {cornersOf(target, toWorld), {}, color});
}

void DrawList::pushClip(const Rect& world) {
    clips_.push_back(clips_.empty() ? world : world.intersected(clips_.back()));
}

}  // namespace tovin
