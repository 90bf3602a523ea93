// The game subcommands of the room command, in a horse race and in the dice side-game room.
#pragma once

namespace tovin {

enum class HorseRaceSubcommand {
    ADVANCE_TURN = 0,
    WAIT_TO_THROW_DICE = 1,
    GET_DICE_RESULT = 2,
    PREVIEW = 3,
    ACTION = 4,
    GIFT = 5,
    UPDATE_KEN = 21,
    NOT_ENOUGH_KEN = 22,
    NOT_ENOUGH_HORSE = 23,
    UPDATE_PLAYER = 24,
    KEN_WIN_IN_MATCH = 88,
    SYNC_BOARD = 99,
    THROW_DICE = 100,
    MINI_READY = 200,
    MINI_START = 201,
    MINI_END = 202,
    MINI_RESULT = 203,
    MINI_BET = 204,
    NOT_ENOUGH_MINI_KEN = 205,
    MINI_KEN = 206,
    PLAYER_VALUE_LISTS = 300,
};

// The event of GET_DICE_RESULT carries both dice in one number: the first times this, plus the second.
constexpr int kFirstDieFactor = 256;

enum class SideGameSubcommand {
    SIDE_GAME_NOTICE_A = 90000,
    SIDE_GAME_NOTICE_B = 90001,
    SIDE_GAME_DICE_RESULT = 90002,
    SIDE_GAME_THROW_DICE = 9000100,
    SIDE_GAME_NOTICE_C = 9000201,
    SIDE_GAME_BET = 9000204,
};

}  // namespace tovin
