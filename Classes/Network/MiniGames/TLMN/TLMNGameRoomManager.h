// The client's copy of the Tien Len room.
#pragma once

#include "Network/MiniGames/TLMN/TLMNGameBoard.h"
#include "Network/MiniGames/TableRoomManager.h"

namespace tovin {

class TLMNGameRoomManager : public TableRoomManager<TLMNGameBoard>, public Manager<TLMNGameRoomManager> {};

}  // namespace tovin
