// The client's copy of the Mau Binh room.
#pragma once

#include "Network/MiniGames/MauBinh/MBGameBoard.h"
#include "Network/MiniGames/TableRoomManager.h"

namespace tovin {

class MBGameRoomManager : public TableRoomManager<MBGameBoard>, public Manager<MBGameRoomManager> {};

}  // namespace tovin
