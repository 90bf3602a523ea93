// The game subcommands of the room command at a Loto table.
#pragma once

namespace tovin {

enum class LotoSubcommand {
    ADD_TICKET = 21,
    BINGO = 22,
    CALL_NUMBER = 23,
    CHECK_NUMBER = 26,
    VALUES = 28,
    UPDATE_KEN = 72,
    SET_KEN = 77,
    SYNC_BOARD = 99,
};

}  // namespace tovin
