// The client's copy of the Ngau Rua room.
#pragma once

#include "Network/MiniGames/NgauRua/QNNRGameBoard.h"
#include "Network/MiniGames/TableRoomManager.h"

namespace tovin {

class QNNRGameRoomManager : public DiceRoomManager<QNNRGameBoard>, public Manager<QNNRGameRoomManager> {};

}  // namespace tovin
