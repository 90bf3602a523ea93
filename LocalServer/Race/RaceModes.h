// The three modes of the horse race, with their money and their listed rooms.
#pragma once

#include "LocalServer/Rooms/GameKind.h"

namespace tovin::server {

std::vector<GameKind> raceModes();

}  // namespace tovin::server
