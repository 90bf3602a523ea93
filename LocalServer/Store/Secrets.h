// Keys that cannot be guessed, and the only form in which a key, token or guest id is stored.
#pragma once

#include <string>
#include <string_view>

namespace tovin::server {

// From the system's random source, whatever the server's seed.
std::string makeSecret();
std::string hashSecret(std::string_view secret);

}  // namespace tovin::server
