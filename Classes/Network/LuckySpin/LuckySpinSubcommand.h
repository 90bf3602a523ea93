// The subcommands of the lucky spin.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

enum class LuckySpinSubcommand { UseSpin = 2, FreeSpins = 8, Definition = 8888 };

}  // namespace tovin
