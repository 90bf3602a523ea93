// The two ways in which the server moves the horses: a snapshot of the whole board, and a resolved move.
#pragma once

#include "Network/Race/QNGameRoomManager.h"

namespace tovin {

void readBoardSnapshot(Message& message, GameBoard& board);
// Changes the horses' positions and kinds, and the best goal; the board's cell records stay as they are.
void applyActionPath(const GameActionPath& path, QNGameRoomManager& room);

}  // namespace tovin
