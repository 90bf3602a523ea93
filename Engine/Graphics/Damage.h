// What changed between two frames, as a few rectangles to draw again, so that a frame in which a cloud drifts costs
// the cloud and not the whole window.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/DrawList.h"

namespace tovin {

// In the design space: the places of the quads that changed, came or went. None when the two lists differ in their
// scale or in too much, when only drawing the whole frame again makes sense. An empty list when nothing changed.
std::optional<std::vector<Rect>> damageBetween(const DrawList& before, const DrawList& after);

// Joins rectangles that overlap, or lie so near that one pass is cheaper than two, and then the closest until at most
// `most` are left. `perRegion` is what drawing a region costs beyond its pixels, as an area that costs as much.
std::vector<Rect> mergeRegions(std::vector<Rect> regions, std::size_t most, float perRegion = 0);

}  // namespace tovin
