// The table games that the server runs, each with the rooms that its list always holds.
#pragma once

#include "LocalServer/Rooms/GameKind.h"

namespace tovin::server {

std::vector<GameKind> tableGames();
GameKind lotoGame();

}  // namespace tovin::server
