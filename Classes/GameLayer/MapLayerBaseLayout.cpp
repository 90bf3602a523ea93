// Aids for laying out and checking a map. A race uses none of them.
#include <algorithm>

#include "GameLayer/Controls/QNSpriteNode.h"
#include "GameLayer/MapLayerBase.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kCellMarkTag = 1;
constexpr int kTreeTag = 100;

}  // namespace

void MapLayerBase::initBackground() {
    worldNode_->add(ui::picture("Gamebackground/GameBackground.jpg").anchor(0, 0));
    const auto tree = QNSpriteNode::create("Gamebackground/tree.png");
    // The anchor below is the middle of the picture's bottom edge, so this position is where the
    // foot of the tree stands.
    tree->setPositionWithZ({156.70712F, 317.93985F}, 0);
    contentNode_->add(ui::place(tree).anchor(0.5, 0).tag(kTreeTag));
}

// Takes the larger of the two ratios, so the map covers the screen both ways and may overhang in
// one. A screen of 800 by 480 and a map of 1600 by 1200 give 0.5 and 0.4; 0.5 wins and the map
// becomes 800 by 600. A map without a size is left alone, as the ratios would divide by zero.
void MapLayerBase::balanceScale() {
    const Size map = worldNode_->getContentSize();
    if (map.width <= 0 || map.height <= 0) return;
    const float scale = std::max(ui::kWidth / map.width, ui::kHeight / map.height);
    worldNode_->setScale(scale);
    camera_.setOriginalScaleX(scale);
    camera_.setOriginalScaleY(scale);
    QNLog::writeLog("scale after balance:%f,%f\n", scale, scale);
}

// Marks only add up: a second call lays new pictures over the earlier ones.
void MapLayerBase::markCells(const List<Cell>& cells) {
    for (const auto& cell : cells) {
        contentNode_->add(
            ui::picture("Gamebackground/Circle.png").at(cell->getLocation()).scale(0.5).tag(kCellMarkTag));
    }
}

Ref<QNEventMarkerNode> MapLayerBase::createCircleBelowNode(const Cell& cell, const std::string& color) {
    auto circle = QNEventMarkerNode::createCircle(color);
    circle->setTag(ContentTag::CircleBelow);
    arrange(*circle, Rank::CircleBelow, cell);
    return circle;
}

Ref<QNAnimationNode> MapLayerBase::createHorseAnimationNode(const Cell& cell, const std::string& json,
                                                            const std::string& atlas) {
    auto figure = QNAnimationNode::createWithFile(json, atlas);
    figure->setTag(ContentTag::Horse);
    arrange(*figure, Rank::Horse, cell);
    return figure;
}

// The first match wins. The pointer is borrowed from the array, which has to keep the node alive.
Node* MapLayerBase::getNodeInArrayByTag(int tag, const std::vector<Ref<Node>>& nodes) {
    const auto found = std::ranges::find(nodes, tag, &Node::getTag);
    return found != nodes.end() ? found->get() : nullptr;
}

}  // namespace tovin
