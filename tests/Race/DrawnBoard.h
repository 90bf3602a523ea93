// Reads the race off the running scene, from where its figures stand and from nothing else.
#pragma once

#include <optional>

#include "Engine/Scene/Stage.h"
#include "GameLayer/MapLayerBase.h"

namespace tovin::test {

// Finds the figures in the scene tree and turns their coordinates back into the server's
// positions. It looks up the map when it is constructed and throws if the running scene has none,
// so callers make a new one for each reading. A horse counts as standing somewhere only when its
// position equals that of a cell exactly.
struct DrawnBoard {
    template <class T>
    static List<T> all(Node& root) {
        List<T> found;
        if (auto* match = dynamic_cast<T*>(&root)) found.emplace_back(match);
        for (const Ref<Node>& child : root.getChildren()) std::ranges::copy(all<T>(*child), std::back_inserter(found));
        return found;
    }

    Ref<HorseAnimationNode> horse(int uid, int index) const {
        for (const auto& node : all<HorseAnimationNode>(*map)) {
            if (node->getUserID() == uid && node->getIndex() == index) return node;
        }
        return nullptr;
    }

    // In the server's terms; none while the horse is between cells, or missing.
    std::optional<int> positionOf(int uid, int seat, int index, int ownSeat) const {
        const auto node = horse(uid, index);
        const auto standsOn = [&](const Ref<Cell>& cell) { return node && node->getPosition() == cell->getLocation(); };
        const BoardCells& cells = map->getCells();
        // Sides count from the player's own: seen from seat 2, seat 3 is side 1 and seat 1 is side
        // 3. Adding 4 keeps the difference from going negative.
        const int side = (seat + 4 - ownSeat) % 4;
        if (standsOn(cells.barnCell(side, index))) return 0;
        for (int rung = 1; rung <= 6; ++rung) {
            if (standsOn(cells.goalCell(side, rung))) return -rung;
        }
        for (int cell = 0; cell < 56; ++cell) {
            // Drawn cell 0 is the player's own start: for seat 2 it is position 29, and cell 28 is
            // position 1.
            if (standsOn(cells.pathCell(cell))) return (cell + 14 * ownSeat) % 56 + 1;
        }
        return std::nullopt;
    }

    Point onScreen(Point onMap) const { return map->getContentNode()->convertToWorldSpace(onMap); }
    float zoom() const { return map->getContentNode()->getParent()->getScaleX(); }

    Ref<MapLayerBase> map = all<MapLayerBase>(*Stage::getInstance()->getRunningScene()).at(0);
};

}  // namespace tovin::test
