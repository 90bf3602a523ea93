#include "Engine/Graphics/Damage.h"

#include <algorithm>

namespace tovin {
namespace {

// Past this many changed quads the frame is as good as new.
constexpr std::size_t kMostChangedQuads = 4000;

Rect boundsOf(const Quad& quad) {
    Rect bounds = Rect::of(quad.corners[0], {});
    for (const Point corner : quad.corners) bounds = bounds.united(Rect::of(corner, {}));
    return bounds;
}

float area(const Rect& rect) {
    return rect.width * rect.height;
}

// What drawing the two together costs more than drawing them apart; negative when they overlap much.
float wasteOfJoining(const Rect& first, const Rect& second) {
    return area(first.united(second)) - area(first) - area(second);
}

// A quad and what it is drawn with, one after another in drawing order.
class QuadWalk {
public:
    explicit QuadWalk(const DrawList& list) : list_(list) {}

    std::size_t size() const { return list_.getQuads().size(); }
    const Quad& quad(std::size_t index) const { return list_.getQuads()[index]; }
    // The batch that holds the quad; asked in rising or falling order, it costs little.
    const Batch& batchOf(std::size_t index) {
        const auto& batches = list_.getBatches();
        while (index < first_) first_ -= batches[--batch_].quadCount;
        while (index >= first_ + batches[batch_].quadCount) first_ += batches[batch_++].quadCount;
        return batches[batch_];
    }

private:
    const DrawList& list_;
    std::size_t batch_ = 0;
    std::size_t first_ = 0;
};

bool sameLook(const Batch& first, const Batch& second) {
    return first.texture == second.texture && first.blend == second.blend && first.clip == second.clip;
}

// What was added, taken away or changed in one stretch: the quads after the common beginning and before the common end.
std::optional<std::vector<Rect>> damageOfStretch(const DrawList& before, const DrawList& after) {
    QuadWalk old(before);
    QuadWalk now(after);
    const auto same = [&](std::size_t inOld, std::size_t inNow) {
        return old.quad(inOld) == now.quad(inNow) && sameLook(old.batchOf(inOld), now.batchOf(inNow));
    };
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t head = 0;
    while (head < shorter && same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && same(old.size() - 1 - tail, now.size() - 1 - tail)) ++tail;
    if (old.size() + now.size() - 2 * (head + tail) > kMostChangedQuads) return std::nullopt;
    std::vector<Rect> damage;
    for (std::size_t index = head; index < old.size() - tail; ++index) damage.push_back(boundsOf(old.quad(index)));
    for (std::size_t index = head; index < now.size() - tail; ++index) damage.push_back(boundsOf(now.quad(index)));
    return damage;
}

}  // namespace

std::optional<std::vector<Rect>> damageBetween(const DrawList& before, const DrawList& after) {
    if (before.getPixelScale() != after.getPixelScale()) return std::nullopt;
    if (before.getBatches() != after.getBatches()) return damageOfStretch(before, after);
    std::vector<Rect> damage;
    const std::vector<Quad>& old = before.getQuads();
    const std::vector<Quad>& now = after.getQuads();
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (old[index] == now[index] || looksUnchanged(old[index], now[index], after.getPixelScale())) continue;
        if (damage.size() >= 2 * kMostChangedQuads) return std::nullopt;
        damage.push_back(boundsOf(old[index]));
        damage.push_back(boundsOf(now[index]));
    }
    return damage;
}

std::vector<Rect> mergeRegions(std::vector<Rect> regions, std::size_t most, float perRegion) {
    std::erase_if(regions, [](const Rect& rect) { return rect.width <= 0 || rect.height <= 0; });
    // Joining two that overlap or touch wastes nothing; the slack allows for a small gap, and for the region saved.
    const auto slack = [&](const Rect& first, const Rect& second) {
        return 0.02F * (area(first) + area(second)) + 16 + perRegion;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                if (wasteOfJoining(regions[i], regions[j]) > slack(regions[i], regions[j])) continue;
                regions[i] = regions[i].united(regions[j]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = i;
            }
        }
    }
    while (regions.size() > most) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                if (wasteOfJoining(regions[i], regions[j]) <
                    wasteOfJoining(regions[best.first], regions[best.second])) {
                    best = {i, j};
                }
            }
        }
        regions[best.first] = regions[best.first].united(regions[best.second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    return regions;
}

}  // namespace tovin
