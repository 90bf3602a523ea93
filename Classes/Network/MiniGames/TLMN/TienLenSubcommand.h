// The game subcommands of the room command at a Tien Len table.
#pragma once

namespace tovin {

enum class TienLenSubcommand {
    TURN = 21,
    END_TURN = 22,
    PLAYER_RANK = 23,
    PLAYER_OUT = 24,
    AUTO_PICK = 31,
    PLAY_CARDS = 32,
    BURNT = 34,
    INSTANT_WIN = 38,
    GAME_RESULT = 50,
    UPDATE_KEN = 72,
    SET_KEN = 77,
    SYNC_BOARD = 99,
};

}  // namespace tovin
