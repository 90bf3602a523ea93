/*
 * Builds the cells of the board, gives them their places from the map's objects and lists the
 * cells that a move passes. Cells are made once, in flat lists sized by the limits, and locate
 * only moves them, so it should run before their locations are used. The lookups do the range
 * checks, and both locate and the move lists lean on them: a null cell is passed over or erased.
 */
#include "GameLayer/BoardCells.h"

#include <charconv>

#include "Network/Race/GameManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

List<Cell> makeCells(int count) {
    List<Cell> cells;
    for (int index = 0; index < count; ++index) {
        cells.push_back(makeRef<Cell>());
        cells.back()->setCellIndex(index);
    }
    return cells;
}

// Objects are named by one number, or two joined by a minus sign, counting from 1. What is no number gives -1.
int indexInName(const Dictionary& object, std::size_t part) {
    // "2-3" gives 1 for part 0 and 2 for part 1. A missing part or a failed parse leaves the 0,
    // which becomes -1 and is then refused by the lookups.
    const auto parts = split(object.getString("name"), "-", true);
    int number = 0;
    if (part < parts.size()) std::from_chars(parts[part].data(), parts[part].data() + parts[part].size(), number);
    return number - 1;
}

void place(const Ref<Cell>& cell, const Dictionary& object) {
    if (cell) cell->setLocation({object.getFloat("x"), object.getFloat("y")});
}

}  // namespace

BoardCells::BoardCells(BoardLimits limits)
    : limits_(limits),
      path_(makeCells(limits.maxPath)),
      barns_(makeCells(BoardLimits::kSeats * limits.maxHorse)),
      goals_(makeCells(BoardLimits::kSeats * limits.maxGoal)) {}

void BoardCells::locate(const TileMap& map) {
    const MapObjects& ring = map.getObjects("wood_object");
    QNLog::writeLog("wood object count %d", static_cast<int>(ring.size()));
    for (const Dictionary& object : ring) place(pathCell(indexInName(object, 0)), object);
    for (const Dictionary& object : map.getObjects("barn_object")) {
        place(barnCell(indexInName(object, 0), indexInName(object, 1)), object);
    }
    for (const Dictionary& object : map.getObjects("end_object")) {
        // Rungs count from 1, unlike sides, so the 1 taken off by indexInName is put back: "1-3"
        // is side 0, rung 3. A name without a second part gives rung 0, which is no cell.
        place(goalCell(indexInName(object, 0), indexInName(object, 1) + 1), object);
    }
}

Ref<Cell> BoardCells::pathCell(int index) const {
    return index >= 0 && index < limits_.maxPath ? path_[index] : nullptr;
}

Ref<Cell> BoardCells::barnCell(int side, int horse) const {
    // Each side owns a run of maxHorse cells: with four horses, horse 1 of side 2 is at 2 * 4 + 1
    // = 9.
    return BoardLimits::isSeat(side) && limits_.isHorse(horse) ? barns_[side * limits_.maxHorse + horse] : nullptr;
}

Ref<Cell> BoardCells::goalCell(int side, int rung) const {
    if (!BoardLimits::isSeat(side) || rung < 1 || rung > limits_.maxGoal) return nullptr;
    return goals_[side * limits_.maxGoal + rung - 1];
}

List<Cell> BoardCells::getCellMove(int seat, int startPlace, int side, int position, int step, int goal,
                                   bool withOrigin) const {
    const bool onBoard = BoardLimits::isSeat(seat) && BoardLimits::isSeat(side) && limits_.isPathCell(position) &&
                         (goal == 0 || limits_.isGoalCell(goal));
    if (!onBoard || step < 0 || step > limits_.maxPath) return {};

    // Goal indices are negative, so -2 stands for two rungs to climb.
    const int rungs = -goal;
    const int firstPosition = limits_.startCell(seat);
    // Steps from the seat's start cell to the position; a position before the start has passed the
    // end of the ring and gets one full round added.
    const int progress = position - firstPosition + (position < firstPosition ? limits_.maxPath : 0);
    const auto plus = [this](int place, int steps) {
        return std::max(0, GameManager::plusMapPlace(place, steps, limits_.maxPath));
    };
    // Counts back from the end of the move to where it began. With progress 6, step 5 and goal -2
    // the origin is 3 past startPlace; the ring cells are then 4, 5 and 6 past it, followed by
    // rungs 1 and 2.
    const int origin = plus(startPlace, progress + rungs - step);

    List<Cell> cells;
    for (int hop = withOrigin ? 0 : 1; hop <= std::max(0, step - rungs); ++hop) {
        cells.push_back(pathCell(plus(origin, hop)));
    }
    for (int rung = 1; rung <= rungs; ++rung) cells.push_back(goalCell(side, rung));
    std::erase(cells, nullptr);
    return cells;
}

List<Cell> BoardCells::getCellMoveInStable(int side, int goalIndex, bool withPrevious) const {
    if (!limits_.isGoalCell(goalIndex)) return {};
    // Goal index -3 gives rungs 2 and 3. For -1 the previous rung would be 0, which is null and
    // gets erased, leaving rung 1 alone.
    List<Cell> cells{withPrevious ? goalCell(side, -goalIndex - 1) : nullptr, goalCell(side, -goalIndex)};
    std::erase(cells, nullptr);
    return cells;
}

}  // namespace tovin
