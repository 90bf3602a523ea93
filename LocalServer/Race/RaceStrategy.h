// How computer players race, and how the server moves for a player whose time has run out.
#pragma once

#include "LocalServer/Core/Random.h"
#include "LocalServer/Race/RaceRules.h"

namespace tovin::server::race {

Dice throwDice(Random& random);

// There must be at least one move.
Move chooseMove(const Race& race, const std::vector<Move>& moves);

// One throw of the player in turn, with the move it allows.
void playTurn(Race& race, Random& random);

}  // namespace tovin::server::race
