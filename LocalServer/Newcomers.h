// What a new account starts with, and the computer players that every data folder has.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

constexpr Ken kStartingKen = 100'000;

// Opens an account with KEN, four equipped horses and a few computer players as friends. Returns its user id.
int enrolPlayer(Hub& hub, LoginKind kind, std::string_view secret);

// Opens the accounts that are missing, and returns the user ids of all.
std::vector<int> enrolComputerPlayers(Hub& hub);

}  // namespace tovin::server
