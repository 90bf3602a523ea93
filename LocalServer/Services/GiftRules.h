// Who may give whom how much KEN: at a table the giver keeps ten times the room's stake, elsewhere only friends give
// to each other, and a gift is at least 50,000 KEN in hundreds, as the gift dialog's slider sends it.
#pragma once

#include <optional>

#include "LocalServer/Store/Accounts.h"

namespace tovin::server::gift {

constexpr Ken kLeast = 50'000;
constexpr Ken kStep = 100;
// At a table the giver keeps this many stakes.
constexpr Ken kStakesKept = 10;

enum class Refusal { BadAmount, NotAFriend, OverCap };

struct Giving {
    Ken amount;
    Ken giversKen;
    bool friends;
    // The stake of the room in which both sit; none when they do not share one.
    std::optional<Ken> sharedRoomStake;
};

// The most that may be given; at a table what the giver holds above ten stakes.
Ken capOf(const Giving& giving);
// None when the gift may go.
std::optional<Refusal> check(const Giving& giving);

}  // namespace tovin::server::gift
