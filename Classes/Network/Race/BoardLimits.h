// The size of the race board.
//
// A position is 0 in the stable, 1 to maxPath on the ring, and -1 to -maxGoal on the owner's goal ladder.
#pragma once

namespace tovin {

struct BoardLimits {
    static constexpr int kSeats = 4;
    // The largest board there is room for.
    static constexpr int kMostHorses = 4;
    static constexpr int kMostGoalCells = 6;
    static constexpr int kMostPathCells = 56;

    // The settings' limits, cut down to the largest board.
    static BoardLimits fromSettings();

    static constexpr bool isSeat(int seat) { return seat >= 0 && seat < kSeats; }
    bool isHorse(int index) const { return index >= 0 && index < maxHorse; }
    bool isPathCell(int position) const { return position >= 1 && position <= maxPath; }
    bool isGoalCell(int position) const { return position <= -1 && position >= -maxGoal; }
    bool isPosition(int position) const { return position >= -maxGoal && position <= maxPath; }

    int quarter() const { return maxPath / kSeats; }
    int startCell(int seat) const { return seat * quarter() + 1; }
    int endCell(int seat) const;

    int maxHorse = kMostHorses;
    int maxGoal = kMostGoalCells;
    int maxPath = kMostPathCells;
};

}  // namespace tovin
