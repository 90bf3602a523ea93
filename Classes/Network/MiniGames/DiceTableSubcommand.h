// The game subcommands of the room command at the Ngau Cai and Ngau Rua tables.
#pragma once

namespace tovin {

enum class DiceTableSubcommand {
    OPEN_DICE = 1,
    UPDATE_KEN = 2,
    SYNC_BOARD = 3,
    SET_KEN = 4,
    SET_BET = 8,  // Ngau Cai only
};

}  // namespace tovin
