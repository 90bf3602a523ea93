/*
 * Draws the children, then puts them in descending order of depth key with a selection sort. The
 * keys are computed once per visit into a list parallel to the children.
 */
#include "Animation/QNContentNode.h"

#include <algorithm>

#include "Animation/IArrange.h"

namespace tovin {
namespace {

constexpr int kSeats = 4;

bool hasArrangementTag(int tag) {
    // Four seats make the marble tags 100 to 103.
    return tag == ContentTag::Horse || tag == ContentTag::PathDot || tag == ContentTag::TargetCircle ||
           tag == ContentTag::CircleBelow || (tag >= ContentTag::Marble && tag < ContentTag::Marble + kSeats);
}

float depthKey(const Ref<Node>& child) {
    // A tagged child that is no IArrange falls back to its position.
    const auto* arranged = hasArrangementTag(child->getTag()) ? dynamic_cast<const IArrange*>(child.get()) : nullptr;
    return arranged ? arranged->getYForArrangement() : child->getPosition().y;
}

}  // namespace

void QNContentNode::visit(DrawList& list, const DrawState& parentState) {
    Node::visit(list, parentState);

    std::vector<Ref<Node>>& children = childrenToArrange();
    std::vector<float> keys(children.size());
    std::ranges::transform(children, keys.begin(), depthKey);
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        const auto farthest = std::max_element(key, keys.end());
        if (farthest == key) continue;
        std::swap(children[key - keys.begin()], children[farthest - keys.begin()]);
        // The keys must follow their children, or later rounds would compare the wrong ones.
        std::iter_swap(key, farthest);
    }
}

}  // namespace tovin
