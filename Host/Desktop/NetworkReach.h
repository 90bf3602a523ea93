// Whether this machine could reach the game server now: what a phone's connectivity check tells the game.
#pragma once

#include <string>
#include <vector>

namespace tovin::network {

// The server runs on this machine, or a network interface other than loopback is up and running.
bool canReachServer(const std::string& host);

// Whether `host` names this machine: "localhost", a loopback address, or one of its own names and addresses.
bool isThisMachine(const std::string& host, const std::vector<std::string>& ownNames);

}  // namespace tovin::network
