// The game subcommands of the room command at a Mau Binh table.
#pragma once

namespace tovin {

enum class MauBinhSubcommand {
    AUTO_PICK = 31,
    UPDATE_CARDS = 32,
    COMPARE = 33,
    CONFIRM_CARDS = 38,
    EARLY_RESULT = 39,
    UPDATE_KEN = 72,
    SET_KEN = 77,
    SYNC_BOARD = 99,
};

}  // namespace tovin
