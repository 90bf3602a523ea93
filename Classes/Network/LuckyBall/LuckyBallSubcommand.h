// The subcommands of the lucky ball, which is betting on the scores of football matches.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

enum class LuckyBallSubcommand {
    Tournaments = 1,
    Matches = 2,
    Rates = 3,
    Bets = 4,
    AddBet = 18,
    TopOfAllTime = 20,
    // Understood, but never asked for.
    TopOfOtherPeriod = 21,
    TopOfMonth = 22,
    TopOfWeek = 23,
};

}  // namespace tovin
