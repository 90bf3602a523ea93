// The replies that read alike at all five tables.
#pragma once

#include <functional>

#include "Network/MiniGames/TableRoomManager.h"
#include "Network/Room/RoomReplies.h"
#include "Support/QNLog.h"

namespace tovin {

// Where the tables part ways.
struct TableOptions {
    // The own profile takes the seat that a player entry or a seat change gives the own player.
    bool ownSeatFollows = false;
    bool logsDeletes = true;
    // PLAYER_INFO has the longer body of an invitation.
    bool playerInfoIsInvitation = false;
    // Reads what follows the background in an accepted START_GAME.
    std::function<void(Message&)> readRestOfStart;
};

// Any subcommand that is not the game's own. One that it does not know is left unread and has no result.
Ref<QNBaseModel> processTableReply(Message& message, TableRoomState& table, const TableOptions& options = {});

// How every table's handler ends. A reply that was cut off has no result.
void postTableReply(const Message& message, const Ref<QNBaseModel>& result);

// Whether a change to the own player's stored profile reaches the own profile too.
enum class OwnKen { Follows, Stays };
Ref<QNInteger> processUpdateKen(Message& message, TableRoomState& table, OwnKen ownKen);

// That many ints, boxed.
Ref<ResultList> readIntList(Message& message, int count);

// Reads a flag and then perhaps a board, which the table takes. Returns that board.
template <class Board>
Ref<Board> readOptionalBoard(Message& message, TableRoomManager<Board>& table) {
    auto board = readOptional(message, Board::parseGameBoard);
    if (board) table.setGameBoard(board);
    return board;
}

template <class Board>
Ref<Board> processSyncBoard(Message& message, TableRoomManager<Board>& table) {
    auto board = readOptionalBoard(message, table);
    if (board) table.setGameBoardSynced(true);
    QNLog::writeLog("mess sync");
    return board;
}

}  // namespace tovin
