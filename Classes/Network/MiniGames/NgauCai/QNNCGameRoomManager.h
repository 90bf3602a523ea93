// The client's copy of the Ngau Cai room.
#pragma once

#include "Network/MiniGames/NgauCai/QNNCGameBoard.h"
#include "Network/MiniGames/TableRoomManager.h"

namespace tovin {

class QNNCGameRoomManager : public DiceRoomManager<QNNCGameBoard>, public Manager<QNNCGameRoomManager> {
public:
    // At this table alone a watcher stays a watcher.
    void resetRoom() override {
        const bool watching = getObserverGame();
        DiceRoomManager::resetRoom();
        setObserverGame(watching);
    }
};

}  // namespace tovin
