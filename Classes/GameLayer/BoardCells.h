// Where the ring, the barns and the goal ladders lie on the map, and which cells a move passes.
//
// Everything is seen from the own seat: side 0 is the own side, and path cell 0 its start.
#pragma once

#include "Engine/Graphics/TileMap.h"
#include "Network/Race/BoardLimits.h"
#include "Network/Race/BoardPieces.h"

namespace tovin {

// The lookups answer null, and the moves are empty, for what is not on the board.
class BoardCells {
public:
    explicit BoardCells(BoardLimits limits);

    // A cell that the map does not name stays at the origin.
    void locate(const TileMap& map);

    const BoardLimits& getLimits() const { return limits_; }
    Ref<Cell> pathCell(int index) const;
    Ref<Cell> barnCell(int side, int horse) const;
    // Rung 1 is the first of the ladder.
    Ref<Cell> goalCell(int side, int rung) const;
    const List<Cell>& getPathCells() const { return path_; }
    const List<Cell>& getBarnCells() const { return barns_; }
    const List<Cell>& getGoalCells() const { return goals_; }

    // A move of `step` cells that passes the server's `position` last on the ring, and then, unless `goal` is 0, climbs
    // the ladder to that goal index.
    List<Cell> getCellMove(int seat, int startPlace, int side, int position, int step, int goal, bool withOrigin) const;
    // One step inside the ladder.
    List<Cell> getCellMoveInStable(int side, int goalIndex, bool withPrevious) const;

private:
    BoardLimits limits_;
    List<Cell> path_;
    // Side after side.
    List<Cell> barns_;
    List<Cell> goals_;
};

}  // namespace tovin
