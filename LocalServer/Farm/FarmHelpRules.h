// What a computer friend does now and then on a farm that lets friends help: it feeds a hungry foal from its own
// storehouse, or else reaps a field that has stood ripe a good while, as a friend of flesh and blood would.
#pragma once

#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm {

// A field ripe this long is one its owner has left for friends.
inline constexpr std::int64_t kRipeForFriends = 5 * 60;

struct Help {
    enum class Kind { None, FedFoal, ReapedField };
    Kind kind = Kind::None;
    // The foal fed, or the field reaped.
    std::int64_t id = 0;
};

// The helper's farm is a computer player's, which brings a sheaf of its own when it holds none.
Help computerHelp(Farm& owner, Farm& helper, std::int64_t now);

}  // namespace tovin::server::farm
