// A farm that has been played for months, laid out on the built-in server with the shop's own rules: the house at its
// top level, the lands it opens bought, two watchtowers, a workshop, a second barn, trees and ponds, and fields sown
// at different times on every cell that is left. Forty things on it move on their own: the trees sway, the ponds
// ripple, and the ripe and ill crops wobble.
#pragma once

#include <vector>

#include "tools/bench/Visit.h"

namespace tovin {
class FarmMatrix;
}

namespace tovin::bench {

struct FullFarm {
    // The watchtowers' item ids.
    std::vector<int> towers;
    int fields = 0;
    // Free cells that no footprint could take.
    int cellsLeft = 0;
};

inline constexpr int kAnimatedObjects = 40;

FullFarm buildFullFarm(server::LocalServer& server, int userId);
// Every computer player's farm is built so, each with two of its horses guarding the watchtowers.
void buildGuardedTargets(server::LocalServer& server);

class Way;

// From the main menu by the lobby's farm building, until every object of the own farm is drawn with its picture.
// With a way, its taps are noted there, and the shipped game is given the time that real time needs.
void enterFarm(GameDriver& driver, Way* way = nullptr);
// The farm's grid is there, every object of the farm's record is drawn and the loader has gone.
bool farmIsDrawn();
std::string entryState();
// From the own farm by the attack button to a target's farm in attack mode, drawn, with the four chosen horses set
// down in the drop zone.
FarmMatrix& attackWithFourHorses(GameDriver& driver, Way* way = nullptr);
// Back from the own farm to the main menu.
void leaveFarm(GameDriver& driver);

}  // namespace tovin::bench
