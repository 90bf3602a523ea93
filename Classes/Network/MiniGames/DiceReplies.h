// The replies that read alike at the two dice tables.
#pragma once

#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/TableReplies.h"

namespace tovin {

// Applies a reply of either dice table to the room manager and returns the result for the scene
// event. Subcommands outside the four handled here go to processTableReply.
template <class Board>
Ref<QNBaseModel> processDiceTableReply(Message& message, DiceRoomManager<Board>& table, TableOptions options = {}) {
    switch (static_cast<DiceTableSubcommand>(message.getSubcommand())) {
        case DiceTableSubcommand::OPEN_DICE: {
            const int userId = message.readInt();
            // The board may not be there yet; the user id is returned either way.
            if (const auto board = table.getGameBoard()) board->openDice(userId);
            return makeRef<QNInteger>(userId);
        }
        case DiceTableSubcommand::UPDATE_KEN: return processUpdateKen(message, table, OwnKen::Stays);
        case DiceTableSubcommand::SET_KEN: return processKen(message, table);
        case DiceTableSubcommand::SYNC_BOARD: processSyncBoard(message, table); return nullptr;
        default:
            // Replaces any reader the caller had set, in this function's own copy of the options.
            // After the common fields of a start, a board may follow.
            options.readRestOfStart = [&table](Message& start) { readOptionalBoard(start, table); };
            return processTableReply(message, table, options);
    }
}

}  // namespace tovin
